#include "lvxplatform/forms.h"

namespace lvx::forms {

std::string Controls::Key(std::string_view name, int index) {
    std::string key(name);
    if (index >= 0) {
        key.push_back('(');
        key.append(std::to_string(index));
        key.push_back(')');
    }
    return key;
}

bool Controls::Has(std::string_view name, int index) const {
    return widgets_.find(Key(name, index)) != widgets_.end();
}

QWidget& Controls::Widget(std::string_view name, int index) const {
    const auto it = widgets_.find(Key(name, index));
    if (it == widgets_.end()) {
        throw std::logic_error("no control named " + Key(name, index));
    }
    return *it->second;
}

void Controls::Merge(const Controls& other) {
    for (const auto& [key, widget] : other.widgets_) {
        if (!widgets_.emplace(key, widget).second) {
            throw std::logic_error("two controls named " + key);
        }
    }
}

namespace {

std::uint32_t orDefault(std::uint32_t colour, std::uint32_t fallback) {
    return colour == kDefaultColour ? fallback : colour;
}

QWidget* makeControl(const ControlSpec& row, QWidget& parent) {
    const QString caption = ShownCaption(row.font, row.caption);
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* w = new ThreedPanel(&parent);
        w->SetCaption(caption);
        w->SetLook(row.look);
        w->SetAlignment(row.align);
        w->SetBackColour(orDefault(row.backColour, kButtonFace));
        w->SetForeColour(orDefault(row.foreColour, Rgb(0, 0, 0)));
        return w;
    }
    case ControlKind::Command: {
        auto* w = new ThreedCommand(&parent);
        w->SetCaption(caption);
        w->SetRestLook(row.look);
        w->SetBackColour(orDefault(row.backColour, kButtonFace));
        w->SetForeColour(orDefault(row.foreColour, Rgb(0, 0, 0)));
        return w;
    }
    case ControlKind::Frame: {
        auto* w = new ThreedFrame(&parent);
        w->SetCaption(caption);
        w->SetBackColour(orDefault(row.backColour, kButtonFace));
        w->SetForeColour(orDefault(row.foreColour, Rgb(0, 0, 0)));
        return w;
    }
    case ControlKind::Button: {
        auto* w = new CommandButton(&parent);
        w->SetCaption(caption);
        return w;
    }
    case ControlKind::Label: {
        auto* w = new Label(&parent);
        w->SetCaption(caption);
        w->SetAlignment(row.align);
        w->SetBackColour(orDefault(row.backColour, kButtonFace));
        w->SetForeColour(orDefault(row.foreColour, Rgb(0, 0, 0)));
        w->SetTransparent(row.transparent);
        if (row.border) {
            w->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        return w;
    }
    case ControlKind::Image: {
        auto* w = new ImageBox(&parent);
        w->SetStretch(row.stretch);
        w->SetBorder(row.border);
        return w;
    }
    case ControlKind::Picture: {
        auto* w = new PictureBox(&parent);
        w->SetBackColour(orDefault(row.backColour, Rgb(255, 255, 255)));
        return w;
    }
    case ControlKind::Combo: {
        auto* w = new ComboBox(&parent);
        if (row.foreColour != kDefaultColour) {
            w->SetForeColour(row.foreColour);
        }
        if (row.backColour != kDefaultColour) {
            w->SetBackColour(row.backColour);
        }
        return w;
    }
    case ControlKind::Text: {
        auto* w = new TextBox(&parent);
        w->SetText(caption);
        w->setFrame(row.border);
        if (row.backColour != kDefaultColour) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::Base, ToQColor(row.backColour));
            w->setPalette(palette);
        }
        return w;
    }
    case ControlKind::TextArea: {
        auto* w = new TextArea(&parent);
        w->SetText(caption);
        w->setFrameStyle(row.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        if (row.foreColour != kDefaultColour) {
            w->SetForeColour(row.foreColour);
        }
        if (row.backColour != kDefaultColour) {
            w->SetBackColour(row.backColour);
        }
        return w;
    }
    case ControlKind::HScroll:
    case ControlKind::VScroll: {
        auto* w = new ScrollBar(row.kind == ControlKind::HScroll ? Qt::Horizontal : Qt::Vertical,
                                &parent);
        w->SetRange(row.minimum, row.maximum, row.smallStep, row.largeStep);
        const QSignalBlocker quiet(w);
        w->SetValue(row.value);
        return w;
    }
    case ControlKind::Line: {
        auto* w = new LineShape(&parent);
        w->SetColour(orDefault(row.foreColour, kButtonShadow));
        return w;
    }
    case ControlKind::Container: {
        auto* w = new QWidget(&parent);
        if (row.backColour != kDefaultColour) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::Window, ToQColor(row.backColour));
            w->setPalette(palette);
            w->setAutoFillBackground(true);
        }
        return w;
    }
    }
    return nullptr;
}

} // namespace

Controls BuildControls(QWidget& client, std::span<const ControlSpec> table) {
    Controls controls;
    for (const ControlSpec& row : table) {
        QWidget* parent =
            row.container.empty() ? &client : &controls.Widget(row.container, row.containerIndex);
        QWidget* w = makeControl(row, *parent);
        w->setObjectName(QString::fromStdString(Controls::Key(row.name, row.index)));
        if (!row.font.family.empty()) {
            w->setFont(MakeFont(row.font));
        }
        if (row.kind == ControlKind::Line) {
            static_cast<LineShape*>(w)->SetPoints(
                QPoint(TwipsToPixels(row.leftTwips), TwipsToPixels(row.topTwips)),
                QPoint(TwipsToPixels(row.widthTwips), TwipsToPixels(row.heightTwips)));
        } else {
            w->setGeometry(TwipsRect(row.leftTwips, row.topTwips, row.widthTwips, row.heightTwips));
        }
        if (row.pointer != MousePointer::Default) {
            ApplyPointer(*w, row.pointer);
        }
        // A control placed wholly outside its container cannot be seen, so the
        // keyboard must not reach it either.
        if (!parent->rect().isEmpty() && !parent->rect().intersects(w->geometry())) {
            w->setFocusPolicy(Qt::NoFocus);
        }
        w->setVisible(row.visible);
        controls.Add(Controls::Key(row.name, row.index), w);
    }
    return controls;
}

} // namespace lvx::forms
