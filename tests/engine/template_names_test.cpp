/*
 * Checks that TemplateText returns, for each TemplateId, either the matching built-in text
 * constant or the text that StoreTemplates put in the TemplateSet.
 */
#include "lorvane/templates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TemplateText, GivesEveryBuiltInText) {
    lvx::TemplateSet set;
    lvx::StoreTemplates(set);
    using lvx::TemplateId;
    struct Case {
        TemplateId id;
        const char* name;
        std::string_view expected;
    };
    // Twelve ids map to lvx constants and fifteen to set fields, which hold the expected text only
    // after StoreTemplates has run.
    const Case cases[] = {
        {TemplateId::Generic, "Generic", lvx::TplGeneric},
        {TemplateId::Backbone, "Backbone", lvx::TplBackbone},
        {TemplateId::Dipeptide, "Dipeptide", lvx::TplDipeptide},
        {TemplateId::Phosphate, "Phosphate", lvx::TplPhosphate},
        {TemplateId::Deoxyribose, "Deoxyribose", lvx::TplDeoxyribose},
        {TemplateId::BaseA, "BaseA", lvx::TplBaseA},
        {TemplateId::NucleosideA, "NucleosideA", lvx::TplNucleosideA},
        {TemplateId::BaseC, "BaseC", lvx::TplBaseC},
        {TemplateId::NucleosideC, "NucleosideC", lvx::TplNucleosideC},
        {TemplateId::BaseT, "BaseT", lvx::TplBaseT},
        {TemplateId::NucleosideT, "NucleosideT", lvx::TplNucleosideT},
        {TemplateId::BaseG, "BaseG", lvx::TplBaseG},
        {TemplateId::Alfa, "Alfa", set.TplAlfa},
        {TemplateId::Alfb, "Alfb", set.TplAlfb},
        {TemplateId::Beta, "Beta", set.TplBeta},
        {TemplateId::Betb, "Betb", set.TplBetb},
        {TemplateId::Pbs, "Pbs", set.TplPbs},
        {TemplateId::Apbs, "Apbs", set.TplApbs},
        {TemplateId::A, "A", set.TplA},
        {TemplateId::C, "C", set.TplC},
        {TemplateId::Gs, "Gs", set.TplGs},
        {TemplateId::G, "G", set.TplG},
        {TemplateId::T, "T", set.TplT},
        {TemplateId::Rib, "Rib", set.TplRib},
        {TemplateId::S1Dna, "S1Dna", set.TplS1Dna},
        {TemplateId::S2Dna, "S2Dna", set.TplS2Dna},
        {TemplateId::Dna3, "Dna3", set.TplDna3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requiring a non-empty expected text keeps an unfilled field from passing by matching an
        // equally empty result.
        EXPECT_FALSE(c.expected.empty());
        EXPECT_EQ(lvx::TemplateText(set, c.id), c.expected);
    }
}

} // namespace
