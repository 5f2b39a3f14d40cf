/*
 * Defines the global Form20 pointer and an otherwise empty constructor.
 */
#include "forms/tform20.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() : Form(QStringLiteral("Form20"), QStringLiteral("窗体调节设置："))
{
}
