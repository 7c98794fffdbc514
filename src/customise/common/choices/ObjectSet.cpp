/*
 * Switches groups of scene objects on or off through pointers to a controller's fields, read
 * afresh at each call, so a set can be built before the scene fills them. Null single objects and
 * null list entries are passed over silently.
 */
#include "customise/common/choices/ObjectSet.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace talvero::choices {

namespace {

void show(platform::SceneObject* o, bool shown) {
    if (o)
        o->setActive(shown);
}

} // namespace

void ObjectSet::setShown(bool shown) const {
    for (ObjectRef ref : single)
        if (ref)
            show(*ref, shown);
    for (ObjectsRef list : lists)
        if (list)
            for (auto* o : *list)
                show(o, shown);
    for (const Elements& e : elements) {
        if (!e.list)
            continue;
        for (int i : e.indices) {
            if (i < 0 || size_t(i) >= e.list->size() || !(*e.list)[size_t(i)]) {
                platform::log::error("choices: the scene has no element {} in a list of {}", i,
                                     e.list->size());
                continue;
            }
            show((*e.list)[size_t(i)], shown);
        }
    }
}

// For example, every(1, 4, 10) gives 1, 5, 9. A first at or past end gives an empty list; step
// must be positive for the loop to finish.
std::vector<int> every(int first, int step, int end) {
    std::vector<int> out;
    for (int i = first; i < end; i += step)
        out.push_back(i);
    return out;
}

} // namespace talvero::choices
