/*
 * Reads a frame or border section into a FrameSection, and builds the values that a new or deleted
 * frame gets. The numbers are kept exactly as stored, so a list index is not checked against its
 * enum at this point.
 */
#include "model/frame_section.h"

FrameSection readFrameSection(const IniFile& ini, const QString& name)
{
    const SectionReader section(ini, name);
    FrameSection f;
    f.visible = section.text(framekeys::visible);
    f.height = section.integer(framekeys::height, 0);
    f.width = section.integer(framekeys::width, 0);
    f.top = section.integer(framekeys::top, 0);
    f.left = section.integer(framekeys::left, 0);
    f.lcolor = section.integer(framekeys::lcolor, 0);
    f.wcolor = section.integer(framekeys::wcolor, 0);
    f.size = section.integer(framekeys::size, 0);
    f.shape = section.integer(framekeys::shape, 0);
    f.mode = section.integer(framekeys::mode, 0);
    f.style = section.integer(framekeys::style, 0);
    f.align = section.integer(framekeys::align, 0);
    return f;
}

FrameSection frameResetSection()
{
    FrameSection f;
    f.visible = QStringLiteral("false");
    f.height = 65;
    f.width = 65;
    f.lcolor = 0xFFFFFF;
    f.wcolor = 0;
    f.size = 1;
    // Each stored index is the enum entry's position in its declaration: Rectangle is 2, Copy 1,
    // Solid 6 and None 2. Top and left keep their default of 0.
    f.shape = int(FrameShapeEntry::Rectangle);
    f.mode = int(FramePenModeEntry::Copy);
    f.style = int(FrameStyleEntry::Solid);
    f.align = int(FrameAlignEntry::None);
    return f;
}
