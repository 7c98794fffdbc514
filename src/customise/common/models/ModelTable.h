#pragma once

#include "customise/common/models/ModelRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvero::models {

// A catalogue as data: named rows in the order its model buttons and index sets count them.
class ModelTable {
public:
    ModelTable(std::string name, std::vector<ModelRow> rows)
        : name_(std::move(name)), rows_(std::move(rows)) {}

    const std::string& name() const { return name_; }
    const std::vector<ModelRow>& rows() const { return rows_; }
    size_t size() const { return rows_.size(); }
    const ModelRow& operator[](size_t i) const { return rows_[i]; }
    // By object name, model text or model flag; null when no row has it.
    const ModelRow* find(std::string_view name) const;
    // Position of the row whose object is `object`; -1 when none.
    int indexOf(std::string_view object) const;

private:
    std::string name_;
    std::vector<ModelRow> rows_;
};

// The four catalogues. Tables are built once and shared.
const ModelTable& upvcWindowTable();
const ModelTable& aluminiumWindowTable();
const ModelTable& upvcDoorTable();
const ModelTable& aluminiumDoorTable();

} // namespace talvero::models
