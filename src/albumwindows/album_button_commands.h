#pragma once

#include <QString>

struct AlbumWindowView;
class Label;
class MenuItem;
class QWidget;
class SpeedButton;

// The popup commands of the buttons of the about and system-settings windows, on the button of
// CurrentElement; each does nothing for a name that is not one of the window's buttons.
// The check items have flipped their tick before the command runs: ticked adds or turns on.
void albumButtonGeneral(const AlbumWindowView& view);  // "一般设置"
void albumButtonFont(const AlbumWindowView& view);     // "字体设置"
void albumButtonPicture(const AlbumWindowView& view);  // "加入图片"
void albumButtonSound(const AlbumWindowView& view);    // "点击音效"
void albumButtonHand(const AlbumWindowView& view);     // "手形鼠标"
void albumButtonFlat(const AlbumWindowView& view);     // "透明"
void albumButtonDelete(const AlbumWindowView& view);   // "删除"
// The window's own commands: the frame dialog on its border, the window settings on its page.
void albumWindowBorder(const AlbumWindowView& view);    // "设置边框"
void albumWindowSettings(const AlbumWindowView& view);  // "系统窗体设置", "关于窗体设置"
// Ticks the button items from the button's state and its section.
void tickAlbumButtonItems(const AlbumWindowView& view, const QString& section);

// The sound picker of a button or a title: the picked file's stored path becomes [section]
// "sound" (no copy is made); unticked, the sound is taken away. The undo copy is taken only
// when the key is written: a cancelled pick, or a file refused, changes nothing.
void pickAlbumSound(const QString& section, const MenuItem* item);
// The general settings dialog filled for a title of the about window.
void openGeneralSettingsForTitle(Label* title, const QString& section);
// The dialogs the commands open take the window's place: it is disabled and the designer hidden.
void handOverToDialog(QWidget* window, QWidget* dialog);

// The stored form of a picked file: inside the program folder, its path from there; in a CD
// album, the whole path. A file outside the program folder is refused with a message and false.
bool storedPathOfPick(const QString& picked, QString& stored);
