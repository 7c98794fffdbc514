#include "customise/common/choices/OwnRenderers.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace talvero::choices {

void setOwnMaterial(const std::vector<platform::SceneObject*>& objects,
                    const std::shared_ptr<platform::Material>& material, const char* who) {
    for (platform::SceneObject* o : objects) {
        auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
        if (!r) {
            platform::log::warning("{}: a part without a renderer is skipped", who);
            continue;
        }
        r->setMaterial(material);
    }
}

void setMaterialUnder(const std::vector<platform::SceneObject*>& objects,
                      const std::shared_ptr<platform::Material>& material, const char* keepTag) {
    for (platform::SceneObject* o : objects) {
        // An object's own flag decides, not its model's: the handles of a model not on show
        // take the colour too.
        if (!o)
            continue;
        for (platform::Renderer* r : o->findAllInChildren<platform::Renderer>(false))
            if (r->object().tag() != keepTag)
                r->setMaterial(material);
    }
}

} // namespace talvero::choices
