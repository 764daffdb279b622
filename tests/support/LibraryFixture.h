#pragma once
// A headless runtime and an asset library of the test's own on the real assets: what the test
// makes, and the problems the library notes, are the test's alone.
#include <engine/Library.h>
#include <engine/testing/Headless.h>

#include <gtest/gtest.h>

namespace zorvik::testing {

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override { lib.setRoot(ZORVIK_ASSETS_DIR); }
    engine::testing::Headless runtime;
    engine::Library lib;
};

}  // namespace zorvik::testing
