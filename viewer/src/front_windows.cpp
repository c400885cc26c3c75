#include "viewer/front_windows.h"

#include "viewer/lorvane.h"
#include "viewer/program.h"

namespace lvx::viewer {

using forms::Align;
using forms::ControlKind;
using forms::ControlSpec;
using forms::Look;
using forms::Rgb;

namespace {

constexpr std::uint32_t kSea = Rgb(181, 200, 200);
constexpr std::uint32_t kTeal = Rgb(0, 128, 128);
constexpr std::uint32_t kNavy = Rgb(0, 0, 128);
constexpr forms::FontSpec kText{"Arial", 9.75};
constexpr forms::FontSpec kTextBold{"Arial", 9.75, true};
constexpr forms::FontSpec kSmall{"Arial", 9};
constexpr forms::FontSpec kHeading{"Times New Roman", 12, true};
constexpr forms::FontSpec kBigTitle{"Times New Roman", 24, true, true};

constexpr forms::WindowSpec kFrontWindow{.caption = "Lorvane",
                                         .clientWidthTwips = 7920,
                                         .clientHeightTwips = 6855,
                                         .backColour = kSea,
                                         .font = {"MS Sans Serif", 8.25},
                                         .titleBar = false};

constexpr ControlSpec kFrontLayout[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 7935,
     .heightTwips = 6855,
     .backColour = kSea},
    {.kind = ControlKind::Panel,
     .name = "Panel3D3",
     .container = "Panel3D1",
     .leftTwips = 120,
     .topTwips = 120,
     .widthTwips = 1500,
     .heightTwips = 1395,
     .backColour = kTeal},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 0,
     .container = "Panel3D3",
     .leftTwips = 50,
     .topTwips = 50,
     .widthTwips = 1410,
     .heightTwips = 1300,
     .border = true},
    {.kind = ControlKind::Panel,
     .name = "Panel3D2",
     .container = "Panel3D1",
     .leftTwips = 6315,
     .topTwips = 120,
     .widthTwips = 1500,
     .heightTwips = 1395,
     .backColour = kTeal},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 1,
     .container = "Panel3D2",
     .leftTwips = 50,
     .topTwips = 50,
     .widthTwips = 1410,
     .heightTwips = 1300,
     .border = true},
    {.kind = ControlKind::Panel,
     .name = "Title",
     .container = "Panel3D1",
     .leftTwips = 1635,
     .topTwips = 1800,
     .widthTwips = 4620,
     .heightTwips = 1005,
     .caption = "Lorvane (LVX)",
     .foreColour = kNavy,
     .font = kBigTitle,
     .align = Align::CentreTop},
    {.kind = ControlKind::Panel,
     .name = "Panel3D5",
     .container = "Title",
     .leftTwips = 3000,
     .topTwips = 720,
     .widthTwips = 1095,
     .heightTwips = 195,
     .caption = "Version 3.0   ",
     .font = {"Arial", 8.25},
     .look = Look::Flat,
     .align = Align::Right},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .index = 0,
     .container = "Title",
     .leftTwips = 105,
     .topTwips = 240,
     .widthTwips = 480,
     .heightTwips = 480},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .index = 1,
     .container = "Title",
     .leftTwips = 4035,
     .topTwips = 240,
     .widthTwips = 480,
     .heightTwips = 480},
    {.kind = ControlKind::Panel,
     .name = "By",
     .container = "Panel3D1",
     .leftTwips = 2100,
     .topTwips = 3480,
     .widthTwips = 375,
     .heightTwips = 255,
     .caption = "By",
     .backColour = kSea,
     .font = kText,
     .look = Look::Flat},
    {.kind = ControlKind::Panel,
     .name = "Author",
     .container = "Panel3D1",
     .leftTwips = 2520,
     .topTwips = 3840,
     .widthTwips = 3015,
     .heightTwips = 375,
     .caption = "The Lorvane authors",
     .foreColour = kNavy,
     .font = kHeading},
    {.kind = ControlKind::Panel,
     .name = "Panel3D4",
     .container = "Panel3D1",
     .leftTwips = 2520,
     .topTwips = 4440,
     .widthTwips = 3135,
     .heightTwips = 375,
     .caption = "Made for teaching: free to use in class",
     .backColour = kSea,
     .font = {"Arial", 8.25, false, true},
     .look = Look::Flat},
    {.kind = ControlKind::Image,
     .name = "Get_in",
     .container = "Panel3D1",
     .leftTwips = 7360,
     .topTwips = 6280,
     .widthTwips = 480,
     .heightTwips = 480},
};

constexpr forms::WindowSpec kContentWindow{.caption = "What's New",
                                           .clientWidthTwips = 7920,
                                           .clientHeightTwips = 6855,
                                           .backColour = Rgb(192, 192, 192),
                                           .font = {"MS Sans Serif", 8.25},
                                           .titleBar = false};

constexpr ControlSpec kContentLayout[] = {
    {.kind = ControlKind::Panel,
     .name = "WtNew",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 7935,
     .heightTwips = 6855,
     .caption = "What's new in Lorvane (LVX) V3.0",
     .foreColour = kNavy,
     .font = {"Times New Roman", 18, true},
     .align = Align::CentreTop},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .index = 1,
     .container = "WtNew",
     .leftTwips = 720,
     .topTwips = 240,
     .widthTwips = 480,
     .heightTwips = 480},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .index = 0,
     .container = "WtNew",
     .leftTwips = 6720,
     .topTwips = 240,
     .widthTwips = 480,
     .heightTwips = 480},
    {.kind = ControlKind::Panel,
     .name = "Panel3D2",
     .container = "WtNew",
     .leftTwips = 240,
     .topTwips = 960,
     .widthTwips = 7455,
     .heightTwips = 975,
     .caption = "Lorvane is a teaching program on the three-dimensional structure of proteins "
                "and DNA. It builds each molecule from its atoms, finds the bonds and hydrogen "
                "bonds between them and lets you turn, enlarge and measure it on the screen.",
     .font = kTextBold,
     .look = Look::Pressed},
    {.kind = ControlKind::Panel,
     .name = "Panel3D3",
     .container = "WtNew",
     .leftTwips = 720,
     .topTwips = 2040,
     .widthTwips = 6375,
     .heightTwips = 375,
     .caption = "With this version you can study, step by step:",
     .foreColour = kNavy,
     .font = kTextBold,
     .look = Look::Flat},
    {.kind = ControlKind::Panel,
     .name = "Panel3D7",
     .index = 0,
     .container = "WtNew",
     .leftTwips = 600,
     .topTwips = 2640,
     .widthTwips = 360,
     .heightTwips = 285,
     .look = Look::Flat},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 0,
     .container = "Panel3D7(0)",
     .leftTwips = 30,
     .topTwips = 30,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Panel,
     .name = "Panel3D7",
     .index = 1,
     .container = "WtNew",
     .leftTwips = 600,
     .topTwips = 3360,
     .widthTwips = 360,
     .heightTwips = 285,
     .look = Look::Flat},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 1,
     .container = "Panel3D7(1)",
     .leftTwips = 30,
     .topTwips = 30,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Panel,
     .name = "Panel3D7",
     .index = 2,
     .container = "WtNew",
     .leftTwips = 600,
     .topTwips = 4080,
     .widthTwips = 360,
     .heightTwips = 285,
     .look = Look::Flat},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 2,
     .container = "Panel3D7(2)",
     .leftTwips = 30,
     .topTwips = 30,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Panel,
     .name = "Panel3D4",
     .container = "WtNew",
     .leftTwips = 1080,
     .topTwips = 2640,
     .widthTwips = 6135,
     .heightTwips = 615,
     .caption = "The structure, conformation and stereochemistry of the twenty amino acids, "
                "built atom by atom, with their L and D forms side by side.",
     .font = kSmall,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D5",
     .container = "WtNew",
     .leftTwips = 1080,
     .topTwips = 3360,
     .widthTwips = 6135,
     .heightTwips = 615,
     .caption = "The dipeptide and polypeptide structures: the \u03B1-helix, the \u03B2-strand "
                "and the parallel and antiparallel \u03B2-sheets, with their peptide planes.",
     .font = kSmall,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D6",
     .container = "WtNew",
     .leftTwips = 1080,
     .topTwips = 4080,
     .widthTwips = 6135,
     .heightTwips = 735,
     .caption = "DNA step by step: phosphate, ribose and 2-deoxyribose, the four bases, their "
                "nucleosides and nucleotides, then single strands and a B-DNA double strand.",
     .font = kSmall,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D9",
     .container = "WtNew",
     .leftTwips = 360,
     .topTwips = 4880,
     .widthTwips = 7215,
     .heightTwips = 1365,
     .caption = "Every molecule can be drawn as wire-frame, sticks or ball-and-stick; the "
                "proteins also as a C-alpha trace, ribbon or cartoon and with their peptide "
                "planes. Labels, hydrogen bonds, a stereo pair and a red-green stereo image "
                "can be switched on.",
     .font = kText,
     .look = Look::Pressed,
     .align = Align::LeftTop},
    {.kind = ControlKind::Panel,
     .name = "Panel3D10",
     .container = "Panel3D9",
     .leftTwips = 60,
     .topTwips = 780,
     .widthTwips = 7095,
     .heightTwips = 285,
     .caption = "Pick atoms to measure distances, angles and torsions. The Ramachandran plot",
     .foreColour = kNavy,
     .font = kText,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D11",
     .container = "Panel3D9",
     .leftTwips = 60,
     .topTwips = 1065,
     .widthTwips = 7095,
     .heightTwips = 285,
     .caption = "marks \u03C6, \u03C8 of the residues of the helix, strand and sheets on "
                "allowed regions.",
     .foreColour = kNavy,
     .font = kText,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Image,
     .name = "Get_in",
     .container = "WtNew",
     .leftTwips = 7360,
     .topTwips = 6285,
     .widthTwips = 480,
     .heightTwips = 480},
};

constexpr forms::WindowSpec kAuthorWindow{.caption = "Author in brief",
                                          .clientWidthTwips = 7920,
                                          .clientHeightTwips = 8355,
                                          .backColour = kSea,
                                          .font = {"MS Sans Serif", 8.25},
                                          .titleBar = false};

constexpr ControlSpec kAuthorLayout[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 7935,
     .heightTwips = 8340,
     .backColour = kSea},
    {.kind = ControlKind::Panel,
     .name = "Title",
     .container = "Panel3D1",
     .leftTwips = 2160,
     .topTwips = 120,
     .widthTwips = 3735,
     .heightTwips = 540,
     .caption = "Author in brief",
     .foreColour = kNavy,
     .font = {"Times New Roman", 18, true}},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .container = "Panel3D1",
     .leftTwips = 120,
     .topTwips = 120,
     .widthTwips = 600,
     .heightTwips = 600},
    {.kind = ControlKind::Panel,
     .name = "Author",
     .container = "Panel3D1",
     .leftTwips = 120,
     .topTwips = 1920,
     .widthTwips = 3255,
     .heightTwips = 4815,
     .caption = "The Lorvane authors",
     .foreColour = kNavy,
     .font = kHeading,
     .align = Align::CentreBottom},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 0,
     .container = "Author",
     .leftTwips = 60,
     .topTwips = 30,
     .widthTwips = 3120,
     .heightTwips = 4290},
    {.kind = ControlKind::Panel,
     .name = "Panel3D8",
     .container = "Panel3D1",
     .leftTwips = 3480,
     .topTwips = 780,
     .widthTwips = 1935,
     .heightTwips = 255,
     .caption = "Qualifications",
     .backColour = kSea,
     .foreColour = kNavy,
     .font = kTextBold,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D2",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 1020,
     .widthTwips = 4095,
     .heightTwips = 555,
     .caption = "The Lorvane authors trained in biochemistry and in the structure of "
                "biological molecules.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D3",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 1620,
     .widthTwips = 4095,
     .heightTwips = 555,
     .caption = "The Lorvane authors have long written programs for teaching science.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D7",
     .container = "Panel3D1",
     .leftTwips = 3480,
     .topTwips = 2280,
     .widthTwips = 2730,
     .heightTwips = 255,
     .caption = "Professional Experience",
     .backColour = kSea,
     .foreColour = kNavy,
     .font = kTextBold,
     .look = Look::Flat,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D6",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 2520,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have taught biochemistry in university departments.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D4",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 3240,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have done research on the structure of proteins.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D9",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 3960,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have given courses on molecular modelling to "
                "students and teachers.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "Panel3D5",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 4680,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have made teaching software for schools of medicine.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "SSPanel1",
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 5400,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have looked after computer rooms for science teaching.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "SSPanel2",
     .index = 0,
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 6120,
     .widthTwips = 4095,
     .heightTwips = 900,
     .caption = "The Lorvane authors have written course material on nucleic acids for "
                "colleges of science.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Panel,
     .name = "SSPanel2",
     .index = 1,
     .container = "Panel3D1",
     .leftTwips = 3705,
     .topTwips = 7125,
     .widthTwips = 4095,
     .heightTwips = 660,
     .caption = "The Lorvane authors have advised teachers' associations on science "
                "teaching.",
     .font = kText,
     .align = Align::Left},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 1,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 1215,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 2,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 1800,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 3,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 2805,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 4,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 3525,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 5,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 4260,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 6,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 4950,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 7,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 5670,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 8,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 6500,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 9,
     .container = "Panel3D1",
     .leftTwips = 3405,
     .topTwips = 7550,
     .widthTwips = 300,
     .heightTwips = 225},
    {.kind = ControlKind::Image,
     .name = "Get_in",
     .container = "Panel3D1",
     .leftTwips = 1560,
     .topTwips = 7560,
     .widthTwips = 480,
     .heightTwips = 480},
};

using forms::RowOf;
using forms::RowsOf;

FrontControls bindFront(const forms::Controls& c) {
    return FrontControls{
        .Panel3D1 = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Panel3D1")),
        .Panel3D3 = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Panel3D3")),
        .Image1 = c.Get(RowsOf<forms::ImageBox, 2>(kFrontLayout, "Image1")),
        .Panel3D2 = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Panel3D2")),
        .Title = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Title")),
        .Panel3D5 = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Panel3D5")),
        .LVX_Icon = c.Get(RowsOf<forms::ImageBox, 2>(kFrontLayout, "LVX_Icon")),
        .By = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "By")),
        .Author = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Author")),
        .Panel3D4 = &c.Get(RowOf<forms::ThreedPanel>(kFrontLayout, "Panel3D4")),
        .Get_in = &c.Get(RowOf<forms::ImageBox>(kFrontLayout, "Get_in")),
    };
}

ContentControls bindContent(const forms::Controls& c) {
    return ContentControls{
        .WtNew = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "WtNew")),
        .LVX_Icon = c.Get(RowsOf<forms::ImageBox, 2>(kContentLayout, "LVX_Icon")),
        .Panel3D2 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D2")),
        .Panel3D3 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D3")),
        .Panel3D7 = c.Get(RowsOf<forms::ThreedPanel, 3>(kContentLayout, "Panel3D7")),
        .Image1 = c.Get(RowsOf<forms::ImageBox, 3>(kContentLayout, "Image1")),
        .Panel3D4 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D4")),
        .Panel3D5 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D5")),
        .Panel3D6 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D6")),
        .Panel3D9 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D9")),
        .Panel3D10 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D10")),
        .Panel3D11 = &c.Get(RowOf<forms::ThreedPanel>(kContentLayout, "Panel3D11")),
        .Get_in = &c.Get(RowOf<forms::ImageBox>(kContentLayout, "Get_in")),
    };
}

AuthorControls bindAuthor(const forms::Controls& c) {
    return AuthorControls{
        .Panel3D1 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D1")),
        .Title = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Title")),
        .LVX_Icon = &c.Get(RowOf<forms::ImageBox>(kAuthorLayout, "LVX_Icon")),
        .Author = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Author")),
        .Image1 = c.Get(RowsOf<forms::ImageBox, 10>(kAuthorLayout, "Image1")),
        .Panel3D8 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D8")),
        .Panel3D2 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D2")),
        .Panel3D3 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D3")),
        .Panel3D7 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D7")),
        .Panel3D6 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D6")),
        .Panel3D4 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D4")),
        .Panel3D9 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D9")),
        .Panel3D5 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "Panel3D5")),
        .SSPanel1 = &c.Get(RowOf<forms::ThreedPanel>(kAuthorLayout, "SSPanel1")),
        .SSPanel2 = c.Get(RowsOf<forms::ThreedPanel, 2>(kAuthorLayout, "SSPanel2")),
        .Get_in = &c.Get(RowOf<forms::ImageBox>(kAuthorLayout, "Get_in")),
    };
}

} // namespace

// --- PageWindow ------------------------------------------------------------------------

PageWindow::PageWindow(const forms::WindowSpec& desc, ViewerProgram& program)
    : forms::FormWindow(desc), program_(program) {}

void PageWindow::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    forms::FormWindow::showEvent(event);
}

// --- LVX_Front --------------------------------------------------------------------------

LVX_Front::LVX_Front(ViewerProgram& program)
    : PageWindow(kFrontWindow, program),
      ui_(bindFront(forms::BuildControls(Client(), kFrontLayout))) {
    for (auto* icon : ui_.LVX_Icon) {
        icon->SetPicture(ProgramIconImage());
    }
    ui_.Get_in->SetPicture(EntryImage());
    ui_.Get_in->setCursor(Qt::PointingHandCursor);
    ui_.Author->setCursor(Qt::PointingHandCursor);
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(ui_.Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    connect(ui_.Author, &forms::ThreedPanel::Click, this, [this] { Author_Click(); });
    // The icon's desktop sizes take longer to draw than the whole window: it
    // is given once the window is on screen.
    connect(this, &forms::FormWindow::FirstDrawn, this, [this] { setWindowIcon(program_.Icon()); });
}

void LVX_Front::Form_Load() {
    CentreOnScreen();
    // The slide timer runs from the window's load, as it was enabled at design.
    timer1_.start();
}

void LVX_Front::Timer1_Timer() {
    slide_ = static_cast<std::int16_t>(slide_ + 1);
    if (slide_ == kSlideCount) {
        slide_ = 0;
    }
    ui_.Image1[0]->SetPicture(Slide(assets::ViewerSlideShow::Protein, slide_));
    ui_.Image1[1]->SetPicture(Slide(assets::ViewerSlideShow::Dna, slide_));
}

const QImage& LVX_Front::Slide(assets::ViewerSlideShow show, int index) {
    auto& pictures = show == assets::ViewerSlideShow::Protein ? slides_.protein : slides_.dna;
    QImage& picture = pictures.at(static_cast<std::size_t>(index));
    if (picture.isNull()) {
        picture = MakeSlidePicture(show, index);
    }
    return picture;
}

void LVX_Front::Get_in_Click() {
    program_.CameFromFront = 0;
    timer1_.stop();
    hide();
    program_.WhatsNew().show();
}

void LVX_Front::Author_Click() {
    program_.CameFromFront = -1;
    program_.Author().show();
}

// --- Content -----------------------------------------------------------------------------

Content::Content(ViewerProgram& program)
    : PageWindow(kContentWindow, program),
      ui_(bindContent(forms::BuildControls(Client(), kContentLayout))) {
    for (auto* icon : ui_.LVX_Icon) {
        icon->SetPicture(ProgramIconImage());
    }
    for (auto* bullet : ui_.Image1) {
        bullet->SetPicture(BulletImage());
    }
    ui_.Get_in->SetPicture(EntryImage());
    ui_.Get_in->setCursor(Qt::PointingHandCursor);
    connect(ui_.Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
    // The arrow stands where the front window's arrow stood: a second click
    // soon after the one that opened this window arrives as a double click.
    connect(ui_.Get_in, &forms::ImageBox::DblClick, this, [this] { Get_in_Click(); });
}

void Content::Form_Load() {
    CentreOnScreen();
    setWindowIcon(program_.Icon());
}

void Content::Get_in_Click() {
    hide();
    program_.Main().ShowCentred();
}

// --- Author_frm ---------------------------------------------------------------------------

Author_frm::Author_frm(ViewerProgram& program)
    : PageWindow(kAuthorWindow, program),
      ui_(bindAuthor(forms::BuildControls(Client(), kAuthorLayout))) {
    for (std::size_t i = 1; i < ui_.Image1.size(); ++i) {
        ui_.Image1[i]->SetPicture(BulletImage());
    }
    ui_.LVX_Icon->SetPicture(ProgramIconImage());
    forms::ImageBox& portrait = *ui_.Image1[0];
    portrait.SetPicture(PortraitImage(portrait.width(), portrait.height()));
    ui_.Get_in->SetPicture(EntryImage());
    ui_.Get_in->setCursor(Qt::PointingHandCursor);
    connect(ui_.Get_in, &forms::ImageBox::Click, this, [this] { Get_in_Click(); });
}

void Author_frm::Form_Load() {
    CentreOnScreen();
    setWindowIcon(program_.Icon());
}

void Author_frm::Get_in_Click() {
    hide();
    if (program_.CameFromFront != 0) {
        program_.Front().show();
    } else {
        program_.Main().show();
    }
}

} // namespace lvx::viewer
