/*
 * Builds every window of the program and takes them all down again. createForms constructs the
 * windows one after another into the global FormN pointers, makes the first one the main form,
 * records the element looks, plugs two dialog functions into designDialogs and hands the full list
 * to setAllForms. destroyForms undoes each of these steps in the opposite order. Both work on the
 * same process-wide state (the pointers, the list, the dialog hooks and the shared variables), so
 * destroyForms belongs after createForms, and a new createForms only after destroyForms has reset
 * that state.
 */
#include "start/all_forms.h"

#include "albumwindows/window_adjust_settings.h"
#include "designer/interface_list.h"
#include "player/design_dialogs.h"

#include "albumwindows/tform20.h"
#include "albumwindows/tform25.h"
#include "albumwindows/tform26.h"
#include "albumwindows/tform30.h"
#include "builder/tform33.h"
#include "builder/tform34.h"
#include "designer/tform11.h"
#include "designer/tform19.h"
#include "designer/tform32.h"
#include "designer/tform36.h"
#include "designer/tform49.h"
#include "dialogs/tform23.h"
#include "dialogs/tform24.h"
#include "forms/described_looks.h"
#include "forms/form_list.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform16.h"
#include "forms/tform18.h"
#include "forms/tform2.h"
#include "forms/tform21.h"
#include "forms/tform22.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform5.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform8.h"
#include "forms/tform9.h"
#include "links/tform10.h"
#include "links/tform17.h"
#include "links/tform28.h"
#include "links/tform31.h"
#include "platform/deferred_icons.h"
#include "viewer/tform12.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform40.h"
#include "viewer/tform41.h"
#include "viewer/tform42.h"
#include "viewer/tform43.h"
#include "viewer/tform44.h"
#include "viewer/tform45.h"
#include "viewer/tform46.h"
#include "viewer/tform47.h"
#include "viewer/tform48.h"

void createForms()
{
    // A window's standard icons are read when they show.
    deferStandardIcons();
    // The fixed order of creation; the first window is the program's main window, and its
    // creation handler runs before any other window exists.
    Form1 = new TForm1();
    // The main form is set right after Form1 exists and before any other window is built.
    Form::setMainForm(Form1);
    Form2 = new TForm2();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    Form7 = new TForm7();
    Form8 = new TForm8();
    Form9 = new TForm9();
    Form10 = new TForm10();
    Form11 = new TForm11();
    Form12 = new TForm12();
    Form13 = new TForm13();
    Form14 = new TForm14();
    Form15 = new TForm15();
    Form16 = new TForm16();
    Form17 = new TForm17();
    Form18 = new TForm18();
    Form19 = new TForm19();
    Form20 = new TForm20();
    Form21 = new TForm21();
    Form22 = new TForm22();
    Form23 = new TForm23();
    Form24 = new TForm24();
    Form25 = new TForm25();
    Form26 = new TForm26();
    Form27 = new Tform27();
    Form28 = new TForm28();
    Form29 = new TForm29();
    Form30 = new TForm30();
    Form31 = new TForm31();
    Form32 = new TForm32();
    Form33 = new TForm33();
    Form34 = new TForm34();
    Form36 = new TForm36();
    Form37 = new TForm37();
    Form38 = new TForm38();
    Form39 = new TForm39();
    Form40 = new TForm40();
    Form41 = new TForm41();
    Form42 = new TForm42();
    Form43 = new TForm43();
    Form44 = new TForm44();
    Form45 = new TForm45();
    Form46 = new TForm46();
    Form47 = new TForm47();
    Form48 = new TForm48();
    Form49 = new TForm49();
    // Placed after the last window is constructed; forgetElementLooks in destroyForms undoes it
    // before any window is deleted.
    captureElementLooks();
    // The player reaches these dialogs only through the designDialogs hooks
    // (WindowAdjustSettingsClick calls showWindowAdjustSettings), so these assignments must happen
    // before any such click can run.
    designDialogs().showWindowAdjustSettings = showWindowAdjustSettings;
    designDialogs().showInterfaceList = showInterfaceList;
    // The list holds the 48 windows in creation order, with no Form35; a window added above must
    // be added here too, or code that walks the list will miss it.
    setAllForms({Form1,  Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,  Form10, Form11, Form12,
                 Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21, Form22, Form23, Form24,
                 Form25, Form26, Form27, Form28, Form29, Form30, Form31, Form32, Form33, Form34, Form36, Form37,
                 Form38, Form39, Form40, Form41, Form42, Form43, Form44, Form45, Form46, Form47, Form48, Form49});
}

void destroyForms()
{
    // The list and the dialog hooks are emptied before the first delete, so nothing reached
    // through them can name a window that is already gone.
    setAllForms({});
    designDialogs() = {};
    forgetElementLooks();
    // Windows go in the reverse of their creation order, Form1 last, and each pointer is set to
    // nullptr right after its delete so that a later check of it sees no window.
    delete Form49;
    Form49 = nullptr;
    delete Form48;
    Form48 = nullptr;
    delete Form47;
    Form47 = nullptr;
    delete Form46;
    Form46 = nullptr;
    delete Form45;
    Form45 = nullptr;
    delete Form44;
    Form44 = nullptr;
    delete Form43;
    Form43 = nullptr;
    delete Form42;
    Form42 = nullptr;
    delete Form41;
    Form41 = nullptr;
    delete Form40;
    Form40 = nullptr;
    delete Form39;
    Form39 = nullptr;
    delete Form38;
    Form38 = nullptr;
    delete Form37;
    Form37 = nullptr;
    delete Form36;
    Form36 = nullptr;
    delete Form34;
    Form34 = nullptr;
    delete Form33;
    Form33 = nullptr;
    delete Form32;
    Form32 = nullptr;
    delete Form31;
    Form31 = nullptr;
    delete Form30;
    Form30 = nullptr;
    delete Form29;
    Form29 = nullptr;
    delete Form28;
    Form28 = nullptr;
    delete Form27;
    Form27 = nullptr;
    delete Form26;
    Form26 = nullptr;
    delete Form25;
    Form25 = nullptr;
    delete Form24;
    Form24 = nullptr;
    delete Form23;
    Form23 = nullptr;
    delete Form22;
    Form22 = nullptr;
    delete Form21;
    Form21 = nullptr;
    delete Form20;
    Form20 = nullptr;
    delete Form19;
    Form19 = nullptr;
    delete Form18;
    Form18 = nullptr;
    delete Form17;
    Form17 = nullptr;
    delete Form16;
    Form16 = nullptr;
    delete Form15;
    Form15 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form13;
    Form13 = nullptr;
    delete Form12;
    Form12 = nullptr;
    delete Form11;
    Form11 = nullptr;
    delete Form10;
    Form10 = nullptr;
    delete Form9;
    Form9 = nullptr;
    delete Form8;
    Form8 = nullptr;
    delete Form7;
    Form7 = nullptr;
    delete Form6;
    Form6 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    // The main-form record is cleared only after Form1, the window it names, has been deleted.
    Form::setMainForm(nullptr);
    Form::resetActiveForm();
    // The shared variables are reset last, when no window remains that could read them.
    resetSharedVariables();
}
