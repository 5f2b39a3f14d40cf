/*
 * Returns folder paths fixed at build time by preprocessor macros; builtTestTool appends a slash
 * and the name.
 */
#include "support/test_paths.h"

QString builtProgramFolder()
{
    return QStringLiteral(MORPHALUX_PROGRAM_DIR);
}

QString testFixturesFolder()
{
    return QStringLiteral(MORPHALUX_FIXTURES_DIR);
}

QString builtTestTool(const QString& name)
{
    return QStringLiteral(MORPHALUX_TEST_TOOLS_DIR "/") + name;
}
