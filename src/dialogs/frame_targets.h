#pragma once

#include <QString>

class Shape;

// The shapes the frame dialog edits: the three window borders, named by the dialog's caption
// ("Form14Shape", "Form15Shape", "Form3Shape"), and the five frames of the main window
// ("Shape1" .. "Shape5", sections "shape1" .. "shape5", components Shape2 .. Shape6). Names
// are compared exactly, letter case included.

struct BorderTarget {
    Shape* shape = nullptr;
    // The section as OK and as Delete write it; the two differ in letter case only, which
    // matters for a section that does not exist yet.
    QString okSection;
    QString deleteSection;
};

// The border a caption names; a null shape for any other caption.
BorderTarget borderNamed(const QString& caption);

// Frame K (1 .. 5) named by a caption "ShapeK" or by a section "shapeK"; 0 for anything else.
int frameOfCaption(const QString& caption);
int frameOfSection(const QString& section);

QString frameSection(int frame);
Shape* frameShape(int frame);
