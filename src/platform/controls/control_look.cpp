/*
 * Lets a set of controls be given back the look they had at one moment. For each supported kind a
 * builder copies the look properties into a closure over the control, and calling the closure sets
 * them again. capture() picks the builder by trying the kinds in a fixed order with dynamic_cast
 * and skips any other control; restore() calls the closures in capture order. The closures hold
 * plain pointers, so each captured control must still exist when restore() runs.
 */
#include "platform/controls/control_look.h"

#include "platform/controls/edits.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/memo_edges.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"

namespace {

// Each kind's look is captured by value and given back by a closure over the control. An aligned
// control takes its place from its parent, so only a control without alignment gets its own back.
template <class Control>
void placeBack(Control* control, Align align, const QRect& geometry)
{
    control->setAlign(align);
    if (align == Align::None)
        control->setBounds(geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

std::function<void()> buttonLook(SpeedButton* b, bool keepCaption)
{
    // The init-captures copy every property now; later changes to the button do not reach the
    // closure. With keepCaption the caption is still captured but never set.
    return [b, keepCaption, geometry = b->geometry(), caption = b->caption(), glyph = b->glyph(),
            glyphs = b->numGlyphs(), flat = b->flat(), layout = b->layout(), margin = b->margin(),
            spacing = b->spacing(), transparent = b->transparent(), font = b->font(), cursor = b->cursorId()] {
        if (!keepCaption)
            b->setCaption(caption);
        b->setGlyph(glyph);
        b->setNumGlyphs(glyphs);
        b->setFlat(flat);
        b->setLayout(layout);
        b->setMargin(margin);
        b->setSpacing(spacing);
        b->setTransparent(transparent);
        b->setFont(font);
        b->setCursorId(cursor);
        // Geometry goes back after caption, glyph and font, so the captured size is the one left.
        b->setGeometry(geometry);
    };
}

std::function<void()> labelLook(Label* l, bool keepCaption)
{
    return [l, keepCaption, geometry = l->geometry(), caption = l->caption(), font = l->font(), color = l->color(),
            transparent = l->transparent(), autoSize = l->autoSize(), alignment = l->alignment(), layout = l->layout(),
            wordWrap = l->wordWrap(), accel = l->showAccelChar(), cursor = l->cursorId()] {
        // Auto-size last, so that it measures the caption in the font given back.
        l->setAutoSize(false);
        if (!keepCaption)
            l->setCaption(caption);
        l->setFont(font);
        l->setColor(color);
        l->setTransparent(transparent);
        l->setAlignment(alignment);
        l->setLayout(layout);
        l->setWordWrap(wordWrap);
        l->setShowAccelChar(accel);
        l->setCursorId(cursor);
        // Geometry is set before auto-size is switched back on, so an auto-sizing label resizes
        // from its captured place.
        l->setGeometry(geometry);
        l->setAutoSize(autoSize);
    };
}

std::function<void()> imageLook(Image* i)
{
    return [i, geometry = i->geometry(), picture = i->picture(), autoSize = i->autoSize(), stretch = i->stretch(),
            proportional = i->proportional(), center = i->center(), transparent = i->transparent(), align = i->align(),
            cursor = i->cursorId()] {
        // With auto-size off, neither placing nor setting the picture resizes the image; switching
        // it back on last sizes it to the restored picture.
        i->setAutoSize(false);
        placeBack(i, align, geometry);
        i->setPicture(picture);
        i->setStretch(stretch);
        i->setProportional(proportional);
        i->setCenter(center);
        i->setTransparent(transparent);
        i->setCursorId(cursor);
        i->setAutoSize(autoSize);
    };
}

std::function<void()> shapeLook(Shape* s)
{
    return [s, geometry = s->geometry(), kind = s->shape(), brushColor = s->brushColor(), brushStyle = s->brushStyle(),
            penColor = s->penColor(), penWidth = s->penWidth(), penStyle = s->penStyle(), penMode = s->penMode(),
            align = s->align(), cursor = s->cursorId()] {
        // An aligned shape gets back its alignment only; its parent places it.
        placeBack(s, align, geometry);
        s->setShape(kind);
        s->setBrushColor(brushColor);
        s->setBrushStyle(brushStyle);
        s->setPenColor(penColor);
        s->setPenWidth(penWidth);
        s->setPenStyle(penStyle);
        s->setPenMode(penMode);
        s->setCursorId(cursor);
    };
}

std::function<void()> panelLook(Panel* p)
{
    return [p, geometry = p->geometry(), caption = p->caption(), color = p->color(), inner = p->bevelInner(),
            outer = p->bevelOuter(), bevelWidth = p->bevelWidth(), font = p->font(), cursor = p->cursorId()] {
        p->setGeometry(geometry);
        p->setCaption(caption);
        p->setColor(color);
        p->setBevelInner(inner);
        p->setBevelOuter(outer);
        p->setBevelWidth(bevelWidth);
        p->setFont(font);
        p->setCursorId(cursor);
    };
}

std::function<void()> memoLook(Memo* m)
{
    return [m, geometry = m->geometry(), text = m->text(), alignment = m->alignment(), scrollBars = m->scrollBars(),
            wordWrap = m->wordWrap(), color = m->color(), font = m->font(), border = m->border(), ctl3d = memoCtl3D(m),
            bevel = memoBevelKind(m), cursor = m->cursorId()] {
        m->setGeometry(geometry);
        // Text goes back before alignment: setAlignment formats the blocks the text already has,
        // so the captured alignment lands on the restored text.
        m->setText(text);
        m->setAlignment(alignment);
        m->setScrollBars(scrollBars);
        m->setWordWrap(wordWrap);
        m->setColor(color);
        m->setFont(font);
        m->setBorder(border);
        // Ctl3D and bevel kind are read and set through the memo_edges helpers, not through Memo
        // members.
        setMemoCtl3D(m, ctl3d);
        setMemoBevelKind(m, bevel);
        m->setCursorId(cursor);
    };
}

}  // namespace

DescribedLooks::DescribedLooks() = default;
DescribedLooks::~DescribedLooks() = default;

// Appends to what earlier calls captured; restore then runs all closures in order, so a control
// captured twice ends up with its later look.
void DescribedLooks::capture(const QList<QWidget*>& controls, bool keepCaption)
{
    for (QWidget* control : controls) {
        if (auto* button = dynamic_cast<SpeedButton*>(control))
            restores_.append(buttonLook(button, keepCaption));
        else if (auto* label = dynamic_cast<Label*>(control))
            restores_.append(labelLook(label, keepCaption));
        else if (auto* image = dynamic_cast<Image*>(control))
            restores_.append(imageLook(image));
        else if (auto* shape = dynamic_cast<Shape*>(control))
            restores_.append(shapeLook(shape));
        else if (auto* panel = dynamic_cast<Panel*>(control))
            restores_.append(panelLook(panel));
        else if (auto* memo = dynamic_cast<Memo*>(control))
            restores_.append(memoLook(memo));
    }
}

// The closures are kept, so restore can run again and gives the same looks each time.
void DescribedLooks::restore() const
{
    for (const std::function<void()>& giveBack : restores_)
        giveBack();
}
