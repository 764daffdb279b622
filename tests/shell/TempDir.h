#pragma once
// The engine's per-test folder, under the name the shell tests use.
#include <engine/testing/TempDir.h>

namespace zorvik::testing {
using engine::testing::TempDir;
}  // namespace zorvik::testing
