// The object pool the scrolling games reuse their things from: last in, first out; a new object from
// the class table when empty; what was pushed comes back as it was; one pool per game package.
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

#include "game/define/Define.h"
#include "mini/Pool.h"

namespace zorvik::testing {
namespace {

constexpr const char* THING = "test.pool.Thing";
constexpr const char* NOT_A_SPRITE = "test.pool.Shape";

struct PackageA;
struct PackageB;
using PoolA = Pool<engine::Sprite, PackageA>;
using PoolB = Pool<engine::Sprite, PackageB>;

class PoolTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    void SetUp() override {
        Define::registerClass(THING, [] { return std::make_shared<engine::Sprite>(); });
        Define::registerClass(NOT_A_SPRITE, [] { return std::make_shared<engine::DisplayObject>(); });
        // The pools outlive tests as they outlive rounds: start each test from empty ones.
        while (!PoolA::getInstance().empty()) PoolA::getInstance().pop(THING);
        while (!PoolB::getInstance().empty()) PoolB::getInstance().pop(THING);
    }
};

TEST_F(PoolTest, EmptyPoolMakesDistinctNewObjectsAndStaysEmpty) {
    auto& pool = PoolA::getInstance();
    auto a = pool.pop(THING);
    auto b = pool.pop(THING);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.size(), 0u);
}

TEST_F(PoolTest, LastInFirstOutWithEverythingAsItWasPushed) {
    auto& pool = PoolA::getInstance();
    auto a = std::make_shared<engine::Sprite>();
    auto b = std::make_shared<engine::Sprite>();
    a->setPosition(10, 20);
    a->set("flip", -1);
    b->addChild(std::make_shared<engine::Sprite>());
    pool.push(a);
    pool.push(nullptr);  // ignored
    pool.push(b);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.pop(THING), b);
    EXPECT_EQ(b->numChildren(), 1);
    auto again = pool.pop(THING);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->x(), 10);
    EXPECT_EQ(again->get<int>("flip"), -1);
    EXPECT_EQ(pool.size(), 0u);
}

TEST_F(PoolTest, EachPackageHasItsOwnPoolThatOutlivesWhoPushed) {
    std::weak_ptr<engine::Sprite> pushed;
    {
        auto s = std::make_shared<engine::Sprite>();
        pushed = s;
        PoolA::getInstance().push(s);
    }
    EXPECT_FALSE(pushed.expired()) << "the pool keeps what it holds alive";
    EXPECT_EQ(PoolB::getInstance().size(), 0u);
    EXPECT_NE(PoolB::getInstance().pop(THING), pushed.lock());
    EXPECT_EQ(PoolA::getInstance().pop(THING), pushed.lock());
}

TEST_F(PoolTest, AClassTheTableLacksOrOfAnotherTypeIsAClearError) {
    auto& pool = PoolA::getInstance();
    EXPECT_THROW(pool.pop("test.pool.NobodyRegisteredThis"), std::logic_error);
    EXPECT_THROW(pool.pop(NOT_A_SPRITE), std::logic_error);
}

}  // namespace
}  // namespace zorvik::testing
