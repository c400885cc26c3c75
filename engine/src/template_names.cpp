#include "lorvane/templates.h"

#include <array>

namespace lvx {

namespace {

// A name stands for either a fixed text or a text built into the set.
struct TemplateName {
    std::string_view Name;
    const std::string_view* Given;
    std::string TemplateSet::*Built;
};

constexpr std::array<TemplateName, 27> kTemplateNames{{
    {"Generic", &TplGeneric, nullptr},          {"Backbone", &TplBackbone, nullptr},
    {"Dipeptide", &TplDipeptide, nullptr},      {"Phosphate", &TplPhosphate, nullptr},
    {"Deoxyribose", &TplDeoxyribose, nullptr},  {"BaseA", &TplBaseA, nullptr},
    {"NucleosideA", &TplNucleosideA, nullptr},  {"BaseC", &TplBaseC, nullptr},
    {"NucleosideC", &TplNucleosideC, nullptr},  {"BaseT", &TplBaseT, nullptr},
    {"NucleosideT", &TplNucleosideT, nullptr},  {"BaseG", &TplBaseG, nullptr},
    {"Alfa", nullptr, &TemplateSet::TplAlfa},   {"Alfb", nullptr, &TemplateSet::TplAlfb},
    {"Beta", nullptr, &TemplateSet::TplBeta},   {"Betb", nullptr, &TemplateSet::TplBetb},
    {"Pbs", nullptr, &TemplateSet::TplPbs},     {"Apbs", nullptr, &TemplateSet::TplApbs},
    {"A", nullptr, &TemplateSet::TplA},         {"C", nullptr, &TemplateSet::TplC},
    {"Gs", nullptr, &TemplateSet::TplGs},       {"G", nullptr, &TemplateSet::TplG},
    {"T", nullptr, &TemplateSet::TplT},         {"Rib", nullptr, &TemplateSet::TplRib},
    {"S1Dna", nullptr, &TemplateSet::TplS1Dna}, {"S2Dna", nullptr, &TemplateSet::TplS2Dna},
    {"Dna3", nullptr, &TemplateSet::TplDna3},
}};

} // namespace

std::string_view FindTemplate(const TemplateSet& set, std::string_view name) {
    for (const TemplateName& row : kTemplateNames) {
        if (row.Name == name) {
            return row.Given != nullptr ? *row.Given : std::string_view(set.*row.Built);
        }
    }
    return {};
}

} // namespace lvx
