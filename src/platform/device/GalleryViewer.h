#pragma once

#include <string>

namespace platform {

// The device's picture viewer, opened on its picture collection.
class GalleryViewer {
public:
    virtual ~GalleryViewer() = default;
    // uri names the collection as the phone does; false when nothing could be opened.
    virtual bool openGallery(const std::string& uri, const std::string& mimeType) = 0;
};

// Desktop: the collection is the gallery folder, opened with the system opener by argv.
class DesktopGalleryViewer : public GalleryViewer {
public:
    explicit DesktopGalleryViewer(std::string galleryRoot) : root_(std::move(galleryRoot)) {}
    bool openGallery(const std::string& uri, const std::string& mimeType) override;

private:
    std::string root_;
};

} // namespace platform
