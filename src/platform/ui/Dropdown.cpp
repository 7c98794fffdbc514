#include "platform/ui/Dropdown.h"

#include "platform/core/Engine.h"
#include "platform/text/Text.h"
#include "platform/ui/Builder.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace platform {

namespace {
// Above every canvas a scene makes, so the open list covers the screen.
constexpr int kListSortOrder = 30000;
} // namespace

std::unique_ptr<Component> Dropdown::cloneComponent() const {
    auto c = std::make_unique<Dropdown>(*this);
    c->list_.reset();
    c->searchHome_.reset();
    c->shownFilter_.clear();
    return c;
}

void Dropdown::setValue(int v) {
    int n = int(options.size());
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) {
        refreshShownValue();
        return;
    }
    value_ = v;
    refreshShownValue();
    onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int v) {
    int n = int(options.size());
    value_ = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts)
        options.push_back({t, std::nullopt});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (captionText && captionText->isAlive())
        captionText->text =
            value_ >= 0 && value_ < int(options.size()) ? options[size_t(value_)].text : "";
}

bool Dropdown::isExpanded() const {
    return bool(list_);
}

SceneObject* Dropdown::listObject() const {
    return list_.get();
}

std::vector<int> Dropdown::shownOptions() const {
    std::vector<int> out;
    std::string filter;
    if (searchField && searchField->isAlive())
        filter = text::toLowerUtf8(text::trim(searchField->text()));
    for (size_t i = 0; i < options.size(); ++i)
        if (filter.empty() || text::toLowerUtf8(options[i].text).find(filter) != std::string::npos)
            out.push_back(int(i));
    return out;
}

void Dropdown::show() {
    if (isExpanded() || !isInteractable())
        return;
    auto* own = object().getComponent<RectArea>();
    if (!own)
        return;
    ScreenRect dd = own->canvasRect();
    ScreenRect root = Canvas::rootRect(engine());

    // A full-screen catcher on top of everything: presses outside the rows close the list.
    SceneObject& list = engine().createObject("Dropdown List", &object());
    auto& lr = list.addComponent<RectArea>();
    lr.ignoreLayout = true;
    lr.stretch(-(dd.x - root.x), -(dd.y - root.y), -(root.xMax() - dd.xMax()),
               -(root.yMax() - dd.yMax()));
    auto& canvas = list.addComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortOrder = kListSortOrder;
    list.addComponent<Image>(Color::clear());
    Handle<Dropdown> self(this);
    list.addComponent<PointerEvents>().onClick.add([self](const PointerInfo&) {
        if (self)
            self->hide();
    });
    list_ = &list;

    float searchH = searchField && searchField->isAlive() ? rowHeight : 0;
    int rows = std::clamp(int(options.size()), 1, std::max(1, maxVisibleRows));
    float h = float(rows) * rowHeight + searchH;
    float top = dd.y - root.y;
    if (top - h < 0)
        top = std::min(dd.yMax() - root.y + h, root.h);
    SceneObject& panel =
        ui::panel(list, "Items", Color::rgba8(250, 250, 250),
                  ui::Place::at(Align::BottomLeft, dd.x - root.x, top - h, dd.w, h));
    if (searchH > 0) {
        SceneObject& s = searchField->object();
        searchHome_ = s.parent();
        s.setParent(&panel);
        if (auto* r = s.getComponent<RectArea>()) {
            r->ignoreLayout = true;
            r->stretchWidth(1, searchH);
        }
        s.setActive(true);
    }
    ui::scrollView(panel, "Scroll", ui::Place::fill(0, 0, 0, searchH));
    buildRows();
    if (auto* sys = engine().services().get<UiSystem>())
        sys->openDropdowns.push_back(Handle<Dropdown>(this));
}

void Dropdown::buildRows() {
    SceneObject* list = list_.get();
    if (!list)
        return;
    SceneObject* content = list->findChild("Items/Scroll/Viewport/Content");
    if (!content)
        return;
    for (auto* c : content->children())
        engine().destroy(c);
    shownFilter_ = searchField && searchField->isAlive() ? searchField->text() : "";
    Handle<Dropdown> self(this);
    for (int i : shownOptions()) {
        auto& b = ui::button(
            *content, "Item " + std::to_string(i),
            [self, i] {
                if (self)
                    self->choose(i);
            },
            ui::Place::sized(0, rowHeight), options[size_t(i)].text);
        if (i == value_ && b.targetGraphic)
            b.targetGraphic->color = Color::rgba8(220, 230, 245);
    }
}

void Dropdown::refreshRows() {
    if (!isExpanded())
        return;
    std::string now = searchField && searchField->isAlive() ? searchField->text() : "";
    if (now != shownFilter_)
        buildRows();
}

void Dropdown::choose(int index) {
    hide();
    setValue(index);
}

void Dropdown::hide() {
    SceneObject* list = list_.get();
    if (!list)
        return;
    if (searchField && searchField->isAlive() && searchHome_) {
        SceneObject& s = searchField->object();
        searchField->setFocused(false);
        s.setActive(false);
        s.setParent(searchHome_.get());
    }
    list_.reset();
    engine().destroy(list);
}

void Dropdown::pointerClick(const PointerInfo&) {
    if (!isInteractable())
        return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::refreshState() {
    Control::refreshState();
    if (isExpanded() && !isRunning())
        hide();
}

void Dropdown::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    Control::afterClone(originalRoot, cloneRoot);
    captionText = remapToClone(captionText, originalRoot, cloneRoot);
    searchField = remapToClone(searchField, originalRoot, cloneRoot);
}

} // namespace platform
