// The windows between the start and the main window: the front window with
// its slide show, the what's-new page and the author page.
#pragma once

#include "lvxplatform/forms.h"
#include "viewer/artwork.h"

#include <QTimer>

#include <cstdint>

namespace lvx::viewer {

class ViewerProgram;

// A page window that runs its load handler before it is first shown.
class PageWindow : public forms::FormWindow {
    Q_OBJECT
public:
    PageWindow(const forms::WindowSpec& desc, ViewerProgram& program);
    const forms::Controls& Controls() const { return controls_; }
    bool Loaded() const { return loaded_; }
    virtual void Form_Load() = 0;

protected:
    void showEvent(QShowEvent* event) override;

    ViewerProgram& program_;
    forms::Controls controls_;
    bool loaded_ = false;
};

class LVX_Front : public PageWindow {
    Q_OBJECT
public:
    explicit LVX_Front(ViewerProgram& program);
    void Form_Load() override;
    void Timer1_Timer();
    void Get_in_Click();
    void Author_Click();
    QTimer& Timer1() { return timer1_; }
    std::int16_t SlideCounter() const { return slide_; }
    const SlidePictures& Slides() const { return slides_; }
    // Slide `index` of a row, drawn the first time it is asked for: the slides
    // show nothing before the first tick, so none is drawn before the window
    // is on screen.
    const QImage& Slide(SlideRow row, int index);

private:
    QTimer timer1_;
    std::int16_t slide_ = 0;
    SlidePictures slides_;
};

class Content : public PageWindow {
    Q_OBJECT
public:
    explicit Content(ViewerProgram& program);
    void Form_Load() override;
    void Get_in_Click();
};

class Author_frm : public PageWindow {
    Q_OBJECT
public:
    explicit Author_frm(ViewerProgram& program);
    void Form_Load() override;
    void Get_in_Click();
};

} // namespace lvx::viewer
