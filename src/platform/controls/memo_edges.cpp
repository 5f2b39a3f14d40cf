#include "platform/controls/memo_edges.h"

#include "platform/controls/edits.h"

#include <QVariant>

namespace {

constexpr const char* kCtl3DProperty = "vclCtl3D";
constexpr const char* kBevelKindProperty = "vclBevelKind";

// A 3-D memo sinks its frame into the window; a flat one draws a plain line. A bevel other than
// None adds its own edge line round the text.
void applyEdges(Memo* memo)
{
    const BevelKind bevel = memoBevelKind(memo);
    memo->setFrameShadow(memoCtl3D(memo) ? QFrame::Sunken : QFrame::Plain);
    memo->setLineWidth(bevel == BevelKind::None ? 1 : 2);
    memo->setMidLineWidth(bevel == BevelKind::Soft || bevel == BevelKind::Tile ? 1 : 0);
}

}  // namespace

bool memoCtl3D(const Memo* memo)
{
    const QVariant value = memo->property(kCtl3DProperty);
    return !value.isValid() || value.toBool();
}

void setMemoCtl3D(Memo* memo, bool on)
{
    memo->setProperty(kCtl3DProperty, on);
    applyEdges(memo);
}

BevelKind memoBevelKind(const Memo* memo)
{
    const QVariant value = memo->property(kBevelKindProperty);
    return value.isValid() ? BevelKind(value.toInt()) : BevelKind::None;
}

void setMemoBevelKind(Memo* memo, BevelKind kind)
{
    memo->setProperty(kBevelKindProperty, int(kind));
    applyEdges(memo);
}
