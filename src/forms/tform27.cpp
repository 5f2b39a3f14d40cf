/*
 * Defines the global Form27 pointer and a constructor that does no setup.
 */
#include "forms/tform27.h"

Tform27* Form27 = nullptr;

Tform27::Tform27() : Form(QStringLiteral("Form27"), QStringLiteral("图像浏览器"))
{
}
