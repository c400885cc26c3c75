#include "lorvane/templates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FindTemplate, NamesEveryBuiltInText) {
    lvx::TemplateSet set;
    lvx::StoreTemplates(set);
    struct Case {
        const char* name;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Generic", lvx::TplGeneric},
        {"Backbone", lvx::TplBackbone},
        {"Dipeptide", lvx::TplDipeptide},
        {"Phosphate", lvx::TplPhosphate},
        {"Deoxyribose", lvx::TplDeoxyribose},
        {"BaseA", lvx::TplBaseA},
        {"NucleosideA", lvx::TplNucleosideA},
        {"BaseC", lvx::TplBaseC},
        {"NucleosideC", lvx::TplNucleosideC},
        {"BaseT", lvx::TplBaseT},
        {"NucleosideT", lvx::TplNucleosideT},
        {"BaseG", lvx::TplBaseG},
        {"Alfa", set.TplAlfa},
        {"Alfb", set.TplAlfb},
        {"Beta", set.TplBeta},
        {"Betb", set.TplBetb},
        {"Pbs", set.TplPbs},
        {"Apbs", set.TplApbs},
        {"A", set.TplA},
        {"C", set.TplC},
        {"Gs", set.TplGs},
        {"G", set.TplG},
        {"T", set.TplT},
        {"Rib", set.TplRib},
        {"S1Dna", set.TplS1Dna},
        {"S2Dna", set.TplS2Dna},
        {"Dna3", set.TplDna3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.expected.empty());
        EXPECT_EQ(lvx::FindTemplate(set, c.name), c.expected);
    }
}

TEST(FindTemplate, UnknownOrMiscasedNameGivesNothing) {
    lvx::TemplateSet set;
    lvx::StoreTemplates(set);
    for (const char* name : {"", "Tpl", "TplAlfa", "alfa", "DNA3", "Helix"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(lvx::FindTemplate(set, name).empty());
    }
}

} // namespace
