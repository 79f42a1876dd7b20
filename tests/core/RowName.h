#pragma once
#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {

// The name generator of every parameterised table. Each row carries its own name, written
// beside its values, so the list of tests reads as a list of behaviours and a row keeps its
// name when rows are added or moved.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace tarvo::testing
