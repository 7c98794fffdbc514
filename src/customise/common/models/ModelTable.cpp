/*
 * Counts the panes, opening leaves and handles of a row from its tiers, and finds rows by scanning
 * the table from the front.
 */
#include "customise/common/models/ModelTable.h"

#include <numeric>

namespace talvero::models {

int ModelRow::paneCount() const {
    int n = 0;
    for (const Tier& t : tiers)
        n += int(t.leaves.size());
    return n;
}

int ModelRow::openerCount() const {
    int n = 0;
    for (const Tier& t : tiers)
        for (const Leaf& l : t.leaves)
            n += l.opening != Opening::Fixed;
    return n;
}

// A fixed leaf adds nothing, although its handles field defaults to 1.
int ModelRow::handleCount() const {
    int n = 0;
    for (const Tier& t : tiers)
        for (const Leaf& l : t.leaves)
            n += l.opening != Opening::Fixed ? l.handles : 0;
    return n;
}

// Each row is tried on all three names before the next, so the earliest row wins.
const ModelRow* ModelTable::find(std::string_view name) const {
    for (const ModelRow& r : rows_)
        if (r.object == name || r.text == name || r.flag == name)
            return &r;
    return nullptr;
}

int ModelTable::indexOf(std::string_view object) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].object == object)
            return int(i);
    return -1;
}

} // namespace talvero::models
