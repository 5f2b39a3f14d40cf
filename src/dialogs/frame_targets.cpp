/*
 * Maps the frame dialog's names to shapes: the three borders by an exact caption match, and the
 * five main-window frames through one parser that takes a fixed prefix followed by one digit from
 * 1 to 5.
 */
#include "dialogs/frame_targets.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

namespace {

int numberAfter(const QString& text, QLatin1String prefix)
{
    // The prefix match is case-sensitive and the text must be exactly one character longer, so
    // "Shape3" gives 3 while "shape3", "Shape" and "Shape12" give 0; a non-digit last character
    // gives -1 from digitValue and so 0.
    if (!text.startsWith(prefix) || text.size() != prefix.size() + 1)
        return 0;
    const int number = text.back().digitValue();
    return number >= 1 && number <= 5 ? number : 0;
}

}  // namespace

BorderTarget borderNamed(const QString& caption)
{
    if (caption == QLatin1String("Form14Shape"))
        return {Form14->Shape1, QStringLiteral("Form14Shape"), QStringLiteral("Form14shape")};
    if (caption == QLatin1String("Form15Shape"))
        return {Form15->Shape1, QStringLiteral("Form15Shape"), QStringLiteral("form15shape")};
    if (caption == QLatin1String("Form3Shape"))
        return {Form3->Shapes[1], QStringLiteral("form3shape"), QStringLiteral("form3shape")};
    return {};
}

int frameOfCaption(const QString& caption)
{
    return numberAfter(caption, QLatin1String("Shape"));
}

int frameOfSection(const QString& section)
{
    return numberAfter(section, QLatin1String("shape"));
}

QString frameSection(int frame)
{
    return QStringLiteral("shape%1").arg(frame);
}

Shape* frameShape(int frame)
{
    // Frame K is Shapes[K + 1]: frame 1 gives Shapes[2] and frame 5 gives Shapes[6].
    return Form3->Shapes[frame + 1];
}
