// The windows between the start and the main window: the front window with
// its slide show, the what's-new page and the author page.
#pragma once

#include "lvxplatform/forms.h"
#include "viewer/artwork.h"

#include <QTimer>

#include <array>
#include <cstdint>

namespace lvx::viewer {

class ViewerProgram;

// The controls of the front window, one member per row of its layout.
struct FrontControls {
    forms::ThreedPanel* Panel3D1 = nullptr;
    forms::ThreedPanel* Panel3D3 = nullptr;
    std::array<forms::ImageBox*, 2> Image1{};
    forms::ThreedPanel* Panel3D2 = nullptr;
    forms::ThreedPanel* Title = nullptr;
    forms::ThreedPanel* Panel3D5 = nullptr;
    std::array<forms::ImageBox*, 2> LVX_Icon{};
    forms::ThreedPanel* By = nullptr;
    forms::ThreedPanel* Author = nullptr;
    forms::ThreedPanel* Panel3D4 = nullptr;
    forms::ImageBox* Get_in = nullptr;
};

// The controls of the what's-new window, one member per row of its layout.
struct ContentControls {
    forms::ThreedPanel* WtNew = nullptr;
    std::array<forms::ImageBox*, 2> LVX_Icon{};
    forms::ThreedPanel* Panel3D2 = nullptr;
    forms::ThreedPanel* Panel3D3 = nullptr;
    std::array<forms::ThreedPanel*, 3> Panel3D7{};
    std::array<forms::ImageBox*, 3> Image1{};
    forms::ThreedPanel* Panel3D4 = nullptr;
    forms::ThreedPanel* Panel3D5 = nullptr;
    forms::ThreedPanel* Panel3D6 = nullptr;
    forms::ThreedPanel* Panel3D9 = nullptr;
    forms::ThreedPanel* Panel3D10 = nullptr;
    forms::ThreedPanel* Panel3D11 = nullptr;
    forms::ImageBox* Get_in = nullptr;
};

// The controls of the author window, one member per row of its layout.
struct AuthorControls {
    forms::ThreedPanel* Panel3D1 = nullptr;
    forms::ThreedPanel* Title = nullptr;
    forms::ImageBox* LVX_Icon = nullptr;
    forms::ThreedPanel* Author = nullptr;
    std::array<forms::ImageBox*, 10> Image1{};
    forms::ThreedPanel* Panel3D8 = nullptr;
    forms::ThreedPanel* Panel3D2 = nullptr;
    forms::ThreedPanel* Panel3D3 = nullptr;
    forms::ThreedPanel* Panel3D7 = nullptr;
    forms::ThreedPanel* Panel3D6 = nullptr;
    forms::ThreedPanel* Panel3D4 = nullptr;
    forms::ThreedPanel* Panel3D9 = nullptr;
    forms::ThreedPanel* Panel3D5 = nullptr;
    forms::ThreedPanel* SSPanel1 = nullptr;
    std::array<forms::ThreedPanel*, 2> SSPanel2{};
    forms::ImageBox* Get_in = nullptr;
};

// A page window that runs its load handler before it is first shown.
class PageWindow : public forms::FormWindow {
    Q_OBJECT
public:
    PageWindow(const forms::WindowSpec& desc, ViewerProgram& program);
    bool Loaded() const { return loaded_; }
    virtual void Form_Load() = 0;

protected:
    void showEvent(QShowEvent* event) override;

    ViewerProgram& program_;
    bool loaded_ = false;
};

class LVX_Front : public PageWindow {
    Q_OBJECT
public:
    explicit LVX_Front(ViewerProgram& program);
    const FrontControls& Ui() const { return ui_; }
    void Form_Load() override;
    void Timer1_Timer();
    void Get_in_Click();
    void Author_Click();
    QTimer& Timer1() { return timer1_; }
    std::int16_t SlideCounter() const { return slide_; }
    const SlidePictures& Slides() const { return slides_; }
    // Slide `index` of a show, drawn the first time it is asked for: the slides
    // show nothing before the first tick, so none is drawn before the window
    // is on screen.
    const QImage& Slide(assets::ViewerSlideShow show, int index);

private:
    const FrontControls ui_;
    QTimer timer1_;
    std::int16_t slide_ = 0;
    SlidePictures slides_;
};

class Content : public PageWindow {
    Q_OBJECT
public:
    explicit Content(ViewerProgram& program);
    const ContentControls& Ui() const { return ui_; }
    void Form_Load() override;
    void Get_in_Click();

private:
    const ContentControls ui_;
};

class Author_frm : public PageWindow {
    Q_OBJECT
public:
    explicit Author_frm(ViewerProgram& program);
    const AuthorControls& Ui() const { return ui_; }
    void Form_Load() override;
    void Get_in_Click();

private:
    const AuthorControls ui_;
};

} // namespace lvx::viewer
