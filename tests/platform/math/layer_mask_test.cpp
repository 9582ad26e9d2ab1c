/*
 * Checks the mapping between layer names and bit positions, and the mask type built on it. The
 * name table is static and shared by the whole process, so the fixture copies it before each test
 * and puts it back afterwards. Tests may therefore replace the table freely without affecting one
 * another.
 */
#include "platform/math/layer_mask.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = LayerMask::LayerNames(); }
    // Runs even when an assertion has ended the test body early, so a failure does not leak its
    // table.
    void TearDown() override { LayerMask::SetLayerNames(saved_); }

private:
    std::vector<String> saved_;
};

TEST_F(LayerMaskTest, BuiltInLayersBeforeProjectSettings) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    // A slot without a name gives an empty string, as do the out-of-range indices checked in the
    // next test.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerNames().size(), 32u);
}

TEST_F(LayerMaskTest, ProjectTableNamesLayers) {
    std::vector<String> names(32, String::Empty());
    names[0] = "Default";
    names[8] = "Player";
    names[9] = "Rubbish";
    names[31] = "Last";
    LayerMask::SetLayerNames(names);
    EXPECT_EQ(LayerMask::NameToLayer("Rubbish"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);  // the built-in table is replaced
    EXPECT_EQ(LayerMask::NameToLayer("rubbish"), -1);
    // Unused slots hold empty names, yet looking up an empty name must not match one of them.
    EXPECT_EQ(LayerMask::NameToLayer(String()), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "Last");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Bits 8 and 9 give 256 + 512 = 768; the unknown name adds nothing and raises no error.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Rubbish", "Nope"}), (1 << 8) | (1 << 9));
    // Layer 31 is the sign bit: the mask is negative and the > 0 test never passes for it.
    const LayerMask last = LayerMask::GetMask({"Last"});
    EXPECT_LT(last.Value(), 0);
    EXPECT_FALSE((last & (1 << 31)) > 0);
}

TEST_F(LayerMaskTest, RejectsBadTables) {
    EXPECT_THROW(LayerMask::SetLayerNames(std::vector<String>(33, "x")), ArgumentException);
    // Duplicate names would make the name lookup ambiguous. Empty names are exempt, as the mostly
    // blank table above shows.
    EXPECT_THROW(LayerMask::SetLayerNames({"A", "B", "A"}), ArgumentException);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);  // a rejected table changes nothing
}

TEST_F(LayerMaskTest, BehavesAsItsInt) {
    // 6 is binary 110, so layers 1 and 2 are set and layer 0 is not.
    LayerMask mask = 6;
    EXPECT_EQ(static_cast<int32_t>(mask), 6);
    EXPECT_TRUE((mask & (1 << 2)) > 0);
    EXPECT_FALSE((mask & (1 << 0)) > 0);
    // Assigning the value replaces the whole mask; the earlier bits are not kept.
    mask.Value(1 << 4);
    EXPECT_EQ(mask, LayerMask(16));
    EXPECT_EQ(mask.ToString(), "16");
}

}  // namespace
