#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using lvx::test::newModel;
using lvx::test::RecordingHost;

TEST(AtomArray, UnwrittenEntriesReadZeroAndWrittenOnesKeepTheirValue) {
    lvx::AtomArray<double> x;
    lvx::AtomArray<std::string> name;
    const auto& readOnly = x;
    EXPECT_EQ(readOnly[7], 0.0);
    EXPECT_EQ(static_cast<const lvx::AtomArray<std::string>&>(name)[3], "");
    EXPECT_EQ(x.Written(), 0u);
    x[5] = 2.5;
    name[2] = "  CA ";
    EXPECT_EQ(readOnly[5], 2.5);
    EXPECT_EQ(readOnly[4], 0.0);
    EXPECT_EQ(readOnly[6], 0.0);
    EXPECT_EQ(name[2], "  CA ");
    // The capacity the tables were given is still the bound.
    x[lvx::kAtomCapacity] = 1.0;
    EXPECT_EQ(readOnly[lvx::kAtomCapacity], 1.0);
    EXPECT_THROW(x[lvx::kAtomCapacity + 1] = 1.0, std::out_of_range);
}

// The table of a small molecule holds that molecule's entries, not the
// capacity; a shorter molecule after a longer one leaves the longer one's
// entries past its count.
TEST(AtomArray, ATableHoldsWhatItsMoleculesWrote) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*m, host);
    const int generic = m->Atoms.AtomCount;
    ASSERT_GT(generic, 5);
    EXPECT_LT(m->Atoms.ModelX.Written(), 64u);
    const double lastX = m->Atoms.ModelX[generic];
    m->Text.MolText = std::string(lvx::TplBackbone);
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Atoms.AtomCount, 5);
    EXPECT_EQ(m->Atoms.ModelX[generic], lastX);
}

} // namespace
