// libFuzzer target: any bytes as a molecule text through the whole reload,
// then the three measurements and a rotation. The first byte picks the
// hydrogen-bond rule.
#include "lorvane/measure.h"
#include "lorvane/parse.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto m = std::make_unique<lvx::MoleculeModel>();
    lvx::test::RecordingHost host;
    if (size > 0) {
        m->Flags.DnaRule = static_cast<std::int16_t>(data[0] & 1);
        ++data;
        --size;
    }
    m->Text.MolText.assign(reinterpret_cast<const char*>(data), size);
    lvx::LoadMolecule(*m, host);
    if (m->Atoms.AtomCount < 0 || m->Atoms.AtomCount > lvx::kMaxRecords || m->Bonds.BondCount < 0 ||
        m->HBonds.HBondCount < 0) {
        std::abort();
    }
    m->Flags.MolReady = 1;
    m->Pick.PickAtom3 = 1;
    m->Pick.PickAtom4 = m->Atoms.AtomCount;
    lvx::Bt3_Dts_Click(*m, host);
    lvx::Bt3_Ang_Click(*m, host);
    lvx::Bt3_Trg_Click(*m, host);
    if (!std::isfinite(m->Measure.LastAngle) || !std::isfinite(m->Measure.LastTorsion)) {
        std::abort();
    }
    m->View.RotAngle = 10.0;
    lvx::RotateMolecule(*m, host);
    lvx::ResetView(*m, host);
    return 0;
}
