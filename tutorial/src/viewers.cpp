#include "tutorial/viewers.h"

#include "assets/illustrations.h"
#include "tutorial/layouts.h"
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tutorial {

namespace {

using lvx::assets::StoreId;

constexpr int kOpenIntervalMs = 400;
constexpr int kPagesIntervalMs = 200;
// The picture panel's margin around its picture, in twips.
constexpr int kPictureMarginTwips = 240;
constexpr int kLargeNoteTop = 850;

// Controls a pass of the mouse over which hides the key panels, and with
// them the blank patch or the amino-acid key panel.
constexpr std::string_view kHidesKeys[] = {
    "Reset_Zwitterion", "Reset_Alpha", "Reset_Peptide", "P_Pf_Mf", "Pf_Mf_img", "C_Key",
    "Image10",          "Image7",      "Helix_LB",      "Image5"};

QImage IllustrationPicture(Illustration picture) {
    switch (picture) {
    case Illustration::P_fibril:
        return lvx::assets::ProtofibrilDrawing();
    case Illustration::M_fibril:
        return lvx::assets::MicrofibrilDrawing();
    case Illustration::SilkWorm:
        return lvx::assets::SilkwormDrawing();
    case Illustration::LCasei:
        return lvx::assets::RodBacteriumDrawing();
    case Illustration::None:
        break;
    }
    return {};
}

std::string_view IllustrationControl(Illustration picture) {
    switch (picture) {
    case Illustration::P_fibril:
        return "P_fibril";
    case Illustration::M_fibril:
        return "M_fibril";
    case Illustration::SilkWorm:
        return "SilkWorm";
    case Illustration::LCasei:
        return "LCasei";
    case Illustration::None:
        break;
    }
    return {};
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text area of a bordered label.
QRect TextArea(const QWidget& label) {
    return label.contentsRect();
}

} // namespace

Viewers::Viewers(QV_main& window, ProgramState& program, forms::Dialogs& dialogs)
    : window_(window), program_(program), dialogs_(dialogs) {
    get<forms::ImageBox>("C_Key").SetPicture(
        lvx::assets::ColourKeyPicture(control("C_Key").width() - 2, control("C_Key").height() - 2));
    get<forms::ImageBox>("Image7").SetPicture(lvx::assets::PrintIconPicture(32, 29));
    get<forms::ImageBox>("Image4", 3).SetPicture(ArrowPicture(24, 1));
    get<forms::ImageBox>("Image3", 3).SetPicture(ArrowPicture(24, -1));
    get<forms::ImageBox>("Image4", 4).SetPicture(lvx::assets::SpeedButtonPicture(32, 24, true));
    get<forms::ImageBox>("Image3", 4).SetPicture(lvx::assets::SpeedButtonPicture(32, 24, false));
    get<forms::ImageBox>("Image10").SetPicture(BackgroundButtonPicture(false));
    auto& mirror = get<forms::ImageBox>("Mirror");
    mirror.SetPicture(lvx::assets::MirrorHatch(7, 247));
    // The notes are painted from the same line layout the tests check.
    control("ALPHA", 6).installEventFilter(this);
    control("Helix_LB").installEventFilter(this);
    connectHandlers();
}

QWidget& Viewers::control(std::string_view name, int index) const {
    return window_.Controls().Widget(name, index);
}

template <typename T>
T& Viewers::get(std::string_view name, int index) const {
    return window_.Controls().Get<T>(name, index);
}

void Viewers::connectHandlers() {
    const forms::Controls& c = window_.Controls();
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            auto& label = c.Get<OverlayLabel>(ArrayName(overlay.array), overlay.index);
            const int index = overlay.index;
            switch (overlay.array) {
            case OverlayArray::Label3:
                connect(&label, &OverlayLabel::Click, this, [this, index] { Label3_Click(index); });
                break;
            case OverlayArray::Label5:
                connect(&label, &OverlayLabel::Click, this, [this, index] { Label5_Click(index); });
                break;
            case OverlayArray::ALPHA:
                connect(&label, &OverlayLabel::Click, this, [this, index] { ALPHA_Click(index); });
                break;
            case OverlayArray::TL_A_A:
            case OverlayArray::Label6:
                break;
            }
        }
    }
    connect(&c.Get<forms::ThreedPanel>("P_Waals"), &forms::ThreedPanel::Click, this,
            [this] { P_Waals_Click(); });
    connect(&c.Get<forms::ThreedCommand>("Go_Back"), &forms::ThreedCommand::Click, this,
            [this] { Go_Back_Click(); });
    if (c.Has("Image6", 4)) {
        connect(&c.Get<forms::ImageBox>("Image6", 4), &forms::ImageBox::Click, this,
                [this] { Image6_Click(4); });
    }

    // The engine's buttons and boxes.
    AnimationEngine& engine = window_.Engine();
    for (const int index : {3, 4}) {
        connect(&c.Get<forms::ImageBox>("Image4", index), &forms::ImageBox::Click, this,
                [&engine, index] { engine.Image4_Click(index); });
        connect(&c.Get<forms::ImageBox>("Image3", index), &forms::ImageBox::Click, this,
                [&engine, index] { engine.Image3_Click(index); });
    }
    connect(&c.Get<forms::ImageBox>("Image10"), &forms::ImageBox::Click, this,
            [&engine] { engine.Image10_Click(); });
    connect(&c.Get<forms::ImageBox>("IMG_TET"), &forms::ImageBox::Click, this,
            [&engine] { engine.IMG_TET_Click(); });
    connect(&c.Get<forms::ImageBox>("IMG_PEPTIDE"), &forms::ImageBox::Click, this,
            [&engine] { engine.IMG_PEPTIDE_Click(); });
    connect(&c.Get<forms::ImageBox>("Image5"), &forms::ImageBox::Click, this,
            [&engine] { engine.Image5_Click(); });
    connect(&c.Get<forms::ThreedPanel>("Reset_Zwitterion"), &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Zwitterion_Click(); });
    connect(&c.Get<forms::ThreedPanel>("Reset_Alpha"), &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Alpha_Click(); });
    connect(&c.Get<forms::ThreedPanel>("Reset_Peptide"), &forms::ThreedPanel::Click, this,
            [&engine] { engine.Reset_Peptide_Click(); });

    // The mouse over a viewer hides the key panels.
    const auto hideKeys = [this] {
        control("P_Key").hide();
        control("P_Go_Back").hide();
    };
    for (const std::string_view name : kHidesKeys) {
        QWidget& w = control(name);
        if (auto* image = qobject_cast<forms::ImageBox*>(&w)) {
            connect(image, &forms::ImageBox::MouseMove, this, hideKeys);
        } else if (auto* panel = qobject_cast<forms::ThreedPanel*>(&w)) {
            connect(panel, &forms::ThreedPanel::MouseMove, this, hideKeys);
        } else if (auto* label = qobject_cast<forms::Label*>(&w)) {
            connect(label, &forms::Label::MouseMove, this, hideKeys);
        }
    }
    for (const int index : {3, 4}) {
        for (const char* name : {"Image3", "Image4"}) {
            connect(&c.Get<forms::ImageBox>(name, index), &forms::ImageBox::MouseMove, this,
                    hideKeys);
        }
    }
    const auto hideKeysAndPatch = [this, hideKeys] {
        hideKeys();
        control("USENot").hide();
    };
    connect(&c.Get<forms::ThreedFrame>("Sterio"), &forms::ThreedFrame::MouseMove, this,
            hideKeysAndPatch);
    for (const int index : {0, 1}) {
        connect(&c.Get<forms::ImageBox>("IMG_str", index), &forms::ImageBox::MouseMove, this,
                hideKeysAndPatch);
    }
    const auto hideAllKeys = [this, hideKeys] {
        hideKeys();
        control("Key_Panel").hide();
    };
    for (const char* name : {"IMG_TET", "IMG_PEPTIDE"}) {
        connect(&c.Get<forms::ImageBox>(name), &forms::ImageBox::MouseMove, this, hideAllKeys);
    }
}

bool Viewers::ViewerShown() const {
    for (const char* name : {"Sterio", "Image5", "IMG_TET", "IMG_PEPTIDE", "P_Pf_Mf"}) {
        if (!control(name).isHidden()) {
            return true;
        }
    }
    return false;
}

std::optional<NoteRoutine> Viewers::ShownNote() const {
    return window_.Notes().ViewerNote;
}

// --- the dispatcher -------------------------------------------------------------

void Viewers::Label3_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::Label3, index)) {
        OpenLink(*link);
    }
}

void Viewers::Label5_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::Label5, index)) {
        OpenLink(*link);
    }
}

void Viewers::ALPHA_Click(int index) {
    if (const LinkSpec* link = FindLink(OverlayArray::ALPHA, index)) {
        OpenLink(*link);
    }
}

void Viewers::OpenLink(const LinkSpec& link) {
    switch (link.opens) {
    case LinkOpens::Structure:
    case LinkOpens::Peptide:
    case LinkOpens::Drawing:
        openStructure(link);
        break;
    case LinkOpens::Photograph:
        openPhotograph(link);
        break;
    case LinkOpens::Enantiomers:
        openEnantiomers();
        break;
    }
    // Last, so that the note lies in front of all the view shows.
    ShowNote(link.note);
}

void Viewers::hidePageControls() {
    control("Frame1", program_.CurrentPage).hide();
    control("Image9").hide();
    control("Image11").hide();
    control("Page_Counter").hide();
    control("USENot").hide();
}

void Viewers::showViewerButtons() {
    for (const int index : {3, 4}) {
        control("Image3", index).show();
        control("Image4", index).show();
    }
    get<forms::ImageBox>("Image10").SetPicture(BackgroundButtonPicture(false));
    control("Image10").show();
}

void Viewers::openStructure(const LinkSpec& link) {
    AnimationEngine& engine = window_.Engine();
    engine.SetFrameNo(0);
    window_.SetTimer1Interval(kOpenIntervalMs);
    window_.StartTimer1();
    window_.SetViewerOpen(true);
    engine.SetStill(kZwitterionView, false);
    Hide_AA_Page();
    hidePageControls();
    PlaceTwips(control("Image7"), kPrintIconHome);
    control("Image7").show();
    if (link.opens == LinkOpens::Drawing) {
        openPicture(link);
        return;
    }
    control("C_Key").show();
    control("P_Img_Hldr").show();
    showViewerButtons();

    engine.SetViewId(link.viewId);
    const bool white = link.viewId == kZwitterionView && engine.State().WhiteBackground == 1;
    if (link.opens == LinkOpens::Peptide) {
        get<forms::ImageBox>("IMG_PEPTIDE").SetPicture(QImage());
        control("IMG_PEPTIDE").show();
    } else {
        get<forms::ImageBox>("IMG_TET").SetPicture(engine.FirstPicture(link.viewId, white));
        control("IMG_TET").show();
    }
    switch (link.extra) {
    case LinkExtra::Zwitterion:
        engine.SetStill(kZwitterionView, true);
        engine.SetButtonSense(0);
        engine.SetDirection(0);
        control("Reset_Zwitterion").show();
        engine.SetZwitterionResetPending(1);
        break;
    case LinkExtra::Peptide:
        control("Reset_Peptide").show();
        break;
    case LinkExtra::Alpha:
        control("Reset_Alpha").show();
        engine.SetAlphaResetPending(1);
        break;
    case LinkExtra::Tertiary:
        engine.SetStill(kTertiaryView, false);
        engine.SetButtonSense(0);
        engine.SetDirection(0);
        break;
    case LinkExtra::NoKey:
        control("C_Key").hide();
        break;
    case LinkExtra::Partner:
        get<forms::ThreedPanel>("P_Waals").SetCaption(ToQString(link.partnerCaption));
        control("P_Waals").show();
        break;
    case LinkExtra::None:
        break;
    }
}

void Viewers::showIllustration(Illustration picture, bool stretch, int panelTopTwips) {
    auto& store = get<forms::ImageBox>(IllustrationControl(picture));
    // Drawn the first time it is shown, kept for the run.
    if (store.Picture().isNull()) {
        store.SetPicture(IllustrationPicture(picture));
    }
    const QImage& shown = store.Picture();
    auto& box = get<forms::ImageBox>("Pf_Mf_img");
    if (!stretch) {
        box.SetStretch(false);
    }
    box.SetPicture(shown);
    // A box that does not stretch takes its picture's size, inside its border.
    box.resize(shown.width() + 2, shown.height() + 2);
    const int margin = forms::TwipsToPixels(kPictureMarginTwips);
    QWidget& panel = control("P_Pf_Mf");
    panel.setGeometry(panel.x(), forms::TwipsToPixels(panelTopTwips), box.width() + margin,
                      box.height() + margin);
    panel.show();
    QWidget& print = control("Image7");
    print.move(forms::TwipsToPixels(kPictureLeftTwips), forms::TwipsToPixels(panelTopTwips));
    window_.Engine().SetWhiteBackground(1);
}

void Viewers::openPicture(const LinkSpec& link) {
    showIllustration(link.picture, link.picture != Illustration::M_fibril, link.panelTopTwips);
}

void Viewers::openPhotograph(const LinkSpec& link) {
    Hide_AA_Page();
    hidePageControls();
    control("Image7").show();
    showIllustration(link.picture, false, link.panelTopTwips);
}

void Viewers::openEnantiomers() {
    window_.SetViewerOpen(true);
    state_.PairIsStatic = 1;
    control("Image9").hide();
    control("Image11").hide();
    control("Page_Counter").hide();
    Layout_Stereo_Large();
    control("Sterio").show();
    control("Mirror").show();
    control("C_Key").show();
    get<forms::ThreedFrame>("Sterio").SetCaption(ToQString(kSterioCaption));
    control("Frame3D1", program_.CurrentAAPage).hide();
    control("Frame1", program_.CurrentPage).hide();
    control("Key_Panel").hide();
    AnimationEngine& engine = window_.Engine();
    get<forms::ImageBox>("IMG_str", 0)
        .SetPicture(engine.Stores().ImageA(StoreId::D_L_Anantiomers_IMGs, 0));
    get<forms::ImageBox>("IMG_str", 1)
        .SetPicture(engine.Stores().ImageA(StoreId::D_L_Anantiomers_IMGs, 1));
}

void Viewers::Image6_Click(int) {
    AnimationEngine& engine = window_.Engine();
    const AnimationState& s = engine.State();
    // Only a card has an enlarged picture.
    if (IsCardView(s.ViewId) && s.RunFlag[static_cast<std::size_t>(s.ViewId)] == 1) {
        engine.SetFrameNo(0);
        window_.SetViewerOpen(true);
        window_.SetTimer1Interval(kOpenIntervalMs);
        control("Image5").show();
        control("C_Key").show();
        control("USENot").hide();
        control("Frame3D1", program_.CurrentAAPage).hide();
        control("Frame1", program_.CurrentPage).hide();
        control("Image9").hide();
        control("Image11").hide();
        control("Page_Counter").hide();
        control("Key_Panel").hide();
        control("P_Img_Hldr").show();
        for (const int index : {3, 4}) {
            control("Image3", index).show();
            control("Image4", index).show();
        }
        PlaceTwips(control("Image7"), kPrintIconHome);
        control("Image7").show();
        get<forms::ImageBox>("Image10").SetPicture(BackgroundButtonPicture(false));
        control("Image10").show();
        const forms::Controls& c = window_.Controls();
        if (c.Has("Image1", s.ViewId)) {
            get<forms::ImageBox>("Image5").SetPicture(
                c.Get<forms::ImageBox>("Image1", s.ViewId).Picture());
        }
        QString name;
        if (c.Has("Label1", s.ViewId)) {
            if (auto* label = qobject_cast<forms::Label*>(&c.Widget("Label1", s.ViewId))) {
                name = label->Caption();
            } else if (auto* panel =
                           qobject_cast<forms::ThreedPanel*>(&c.Widget("Label1", s.ViewId))) {
                name = panel->Caption();
            }
        }
        auto& note = get<forms::Label>("ALPHA", 6);
        PlaceTwips(note, {30, kLargeNoteTop, 2100, 1000});
        window_.SetNoteFace(6, 11);
        window_.SetNoteText(QString());
        window_.SetNoteText(QStringLiteral("\n") + name);
        note.raise();
        note.show();
    } else {
        dialogs_.Beep();
    }
    window_.Load_AminoAcid_Cards();
}

void Viewers::P_Waals_Click() {
    AnimationEngine& engine = window_.Engine();
    const int old = engine.State().ViewId;
    const std::optional<int> partner = PartnerOf(old);
    if (!partner) {
        return;
    }
    const bool wasTurning = engine.State().RunFlag[static_cast<std::size_t>(old)] == 1;
    engine.SetViewId(*partner);
    if (engine.State().RunFlag[static_cast<std::size_t>(*partner)] == 0) {
        engine.Pair_Frames();
    }
    if (wasTurning) {
        engine.SetRunFlag(*partner, 1);
    }
}

// --- Back -----------------------------------------------------------------------

void Viewers::Go_Back_Click() {
    AnimationEngine& engine = window_.Engine();
    const auto showPage = [this] {
        control("Frame1", program_.CurrentPage).show();
        control("Image9").show();
        control("Image11").show();
        control("Page_Counter").show();
    };
    const auto hideButtons = [this] {
        for (const int index : {3, 4}) {
            control("Image3", index).hide();
            control("Image4", index).hide();
        }
    };
    if (!control("P_Pf_Mf").isHidden()) {
        showPage();
        control("USENot").show();
        Show_Saved_AA_Page();
        control("P_Go_Back").hide();
        control("P_Pf_Mf").hide();
        PlaceTwips(control("Image7"), kPrintIconHome);
        control("Image7").hide();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        // The pages' pace again: a drawing opened at the viewers' pace.
        window_.SetTimer1Interval(kPagesIntervalMs);
        // The note stays until the mouse moves on; its Greek letter, which
        // nothing else would hide, goes now.
        control("ALPHA", 7).hide();
    }
    if (!control("IMG_TET").isHidden()) {
        Close_Stereo_View();
        window_.SetTimer1Interval(kPagesIntervalMs);
        showPage();
        control("Reset_Zwitterion").hide();
        control("Reset_Alpha").hide();
        control("P_Go_Back").hide();
        control("USENot").show();
        engine.SetButtonSense(1);
        engine.SetDirection(1);
        hideButtons();
        for (const char* name : {"Image7", "Image10", "Helix_LB", "C_Key", "IMG_TET"}) {
            control(name).hide();
        }
        control("ALPHA", 12).hide();
        engine.SetRunFlag(engine.State().ViewId, 0);
        engine.SetAllStillButPeptide();
        Show_Saved_AA_Page();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        for (const int index : {6, 7, 18, 14, 19}) {
            control("ALPHA", index).hide();
        }
    }
    if (!control("IMG_PEPTIDE").isHidden()) {
        window_.SetTimer1Interval(kPagesIntervalMs);
        showPage();
        control("USENot").show();
        get<forms::ImageBox>("IMG_PEPTIDE").SetPicture(QImage());
        control("Reset_Peptide").hide();
        control("P_Go_Back").hide();
        hideButtons();
        for (const char* name : {"Image7", "Image10", "C_Key", "IMG_PEPTIDE"}) {
            control(name).hide();
        }
        engine.SetStill(kPeptideView, true);
        engine.SetRunFlag(engine.State().ViewId, 0);
        Show_Saved_AA_Page();
        window_.Reset_Note_Label();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
    }
    if (!control("Image5").isHidden()) {
        control("Image5").hide();
        control("Frame3D1", program_.CurrentAAPage).show();
        showPage();
        control("USENot").show();
        hideButtons();
        for (const char* name : {"Image7", "Image10", "C_Key", "P_Go_Back"}) {
            control(name).hide();
        }
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        get<forms::ImageBox>("Image5").SetPicture(QImage());
        engine.Toggle_Animation();
        window_.SetTimer1Interval(kPagesIntervalMs);
    }
    if (!control("Sterio").isHidden()) {
        control("Image9").show();
        control("Image11").show();
        control("Page_Counter").show();
        Close_Stereo_View();
        QWidget& key = control("C_Key");
        key.move(forms::TwipsToPixels(kCKeyHomeLeftTwips), key.y());
        key.hide();
        control("P_Go_Back").hide();
        engine.SetWhiteBackground(0);
        window_.SetViewerOpen(false);
        state_.PairIsStatic = 0;
    }
    engine.SetAlphaResetPending(0);
    engine.SetZwitterionResetPending(0);
    control("P_Img_Hldr").hide();
    control("P_Waals").hide();
    window_.Load_AminoAcid_Cards();
    const forms::Controls& c = window_.Controls();
    for (const char* name : {"Label1", "Text1"}) {
        for (const int index : {8, 10}) {
            if (c.Has(name, index)) {
                c.Widget(name, index).hide();
            }
        }
    }
}

// --- routines -------------------------------------------------------------------

void Viewers::Hide_AA_Page() {
    for (int k = 0; k <= kLastAAPage; ++k) {
        if (!control("Frame3D1", k).isHidden()) {
            state_.SavedAAPage = static_cast<std::int16_t>(k);
        }
    }
    control("Frame3D1", state_.SavedAAPage).hide();
}

void Viewers::Show_Saved_AA_Page() {
    control("Frame3D1", state_.SavedAAPage).show();
}

void Viewers::Layout_Stereo_Small() {
    PlaceTwips(control("Image10"), {1560, 2550, 480, 360});
    control("Image10").hide();
    PlaceTwips(control("Image7"), kPrintIconHome);
    control("Image7").hide();
    PlaceTwips(control("Sterio"), {2160, 1800, 5055, 2775});
    PlaceTwips(control("IMG_str", 0), {240, 360, 2175, 2175});
    PlaceTwips(control("IMG_str", 1), {2640, 360, 2175, 2175});
}

void Viewers::Layout_Stereo_Large() {
    PlaceTwips(control("Image10"), {100, 5600, 480, 360});
    control("Image10").show();
    PlaceTwips(control("Image7"), {700, 5630, 480, 435});
    control("Image7").show();
    PlaceTwips(control("Sterio"), {120, 1500, 9150, 4000});
    PlaceTwips(control("IMG_str", 0), {100, 400, 4300, 3400});
    PlaceTwips(control("IMG_str", 1), {4720, 400, 4300, 3400});
    PlaceTwips(control("Mirror"), {4510, 240, 105, 3700});
    QWidget& key = control("C_Key");
    key.move(forms::TwipsToPixels(kCKeyPairLeftTwips), key.y());
}

void Viewers::Close_Stereo_View() {
    window_.Reset_Note_Label();
    control("ALPHA", 7).hide();
    control("ALPHA", 14).hide();
    control("Sterio").hide();
    Layout_Stereo_Small();
    control("Mirror").hide();
    control("Frame3D1", program_.CurrentAAPage).show();
    control("Frame1", program_.CurrentPage).show();
    get<forms::ImageBox>("IMG_str", 0).SetPicture(QImage());
    get<forms::ImageBox>("IMG_str", 1).SetPicture(QImage());
    for (const int index : {3, 4}) {
        control("Image3", index).hide();
        control("Image4", index).hide();
    }
    control("Image7").hide();
}

// --- notes ----------------------------------------------------------------------

void Viewers::ShowNote(NoteRoutine routine) {
    // One layout of the note and its side note, kept for painting.
    shownNote_ = LayOutNote(NoteOf(routine), kMainWindow.clientHeightTwips);
    window_.ShowViewerNote(shownNote_);
    auto& side = get<forms::Label>("Helix_LB");
    const bool hasSide = !shownNote_.side.empty();
    if (hasSide) {
        sideNote_ = shownNote_.side.front();
        side.setGeometry(sideNote_.placePx);
        side.SetCaption(sideNote_.caption);
        side.show();
    }
    // Each Greek letter on its anchor, in front of its note.
    const std::pair<const QWidget*, const NoteLayout*> notes[] = {
        {&control("ALPHA", 6), &shownNote_}, {&side, hasSide ? &sideNote_ : nullptr}};
    for (const auto& [label, laid] : notes) {
        if (laid == nullptr) {
            continue;
        }
        const QPoint origin = label->pos() + TextArea(*label).topLeft();
        for (std::size_t k = 0; k < laid->greek.size(); ++k) {
            const LaidLetter& shown = laid->greek[k];
            auto& letter = get<forms::Label>("ALPHA", laid->note->greek[k].index);
            letter.setFont(shown.font);
            letter.SetCaption(shown.text);
            letter.setGeometry(QRect(origin + shown.box.topLeft().toPoint(),
                                     QSize(static_cast<int>(std::ceil(shown.box.width())) + 2,
                                           static_cast<int>(shown.box.height()))));
            letter.show();
            letter.raise();
        }
    }
    if (routine == NoteRoutine::Caption_Microfibril ||
        routine == NoteRoutine::Caption_Microfibril_Silkworm ||
        routine == NoteRoutine::Caption_Microfibril_LCasei) {
        control("ALPHA", 7).hide();
    }
}

bool Viewers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) {
        return QObject::eventFilter(watched, event);
    }
    auto* label = qobject_cast<QWidget*>(watched);
    if (label == &control("Helix_LB")) {
        paintNote(*label, sideNote_.lines);
        return true;
    }
    if (ShownNote()) {
        paintNote(*label, shownNote_.lines);
        return true;
    }
    return false;
}

void Viewers::paintNote(QWidget& label, const NoteLines& lines) {
    QPainter p(&label);
    auto* frame = qobject_cast<QLabel*>(&label);
    if (label.autoFillBackground()) {
        p.fillRect(label.rect(), label.palette().color(QPalette::Window));
    }
    if (frame != nullptr && frame->frameShape() != QFrame::NoFrame) {
        p.setPen(label.palette().color(QPalette::WindowText));
        p.drawRect(label.rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = TextArea(label);
    p.setClipRect(area);
    p.setFont(lines.font);
    p.setPen(label.palette().color(QPalette::WindowText));
    DrawBodyLines(p, lines.lines, area.topLeft());
}

} // namespace tutorial
