// The name generator for parameterised tests whose rows carry a `name`:
// each row's test is called after it, so a failing row says which case it
// is. (The printed parameter comes from the row type's own PrintTo.)
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kavo::test {

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace kavo::test
