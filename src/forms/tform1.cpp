#include "forms/tform1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form(QStringLiteral("Form1"), QStringLiteral("启动窗体"))
{
    setBorderStyle(BorderNone);
    resize(400, 300);

    auto makeEdit = [this](const char* name, const QString& text) {
        auto* edit = new Edit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setText(text);
        edit->hide();
        return edit;
    };
    Edit1 = makeEdit("Edit1", QStringLiteral("c:\\"));
    Edit2 = makeEdit("Edit2", QStringLiteral("\\sys.dat"));
    Edit3 = makeEdit("Edit3", QString());
    Edit4 = makeEdit("Edit4", QString());
    Edit5 = makeEdit("Edit5", QString());

    Memo1 = new Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Memo2 = new Memo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}
