#pragma once

// The text editor's two uses. Its caption tells them apart: this one edits the shared text
// "\data\begin.txt", any other the text page named by the link editor's Label65.
inline constexpr const char16_t* kSharedTextCaption = u"请输入您的原始文本内容：";
inline constexpr const char16_t* kTextPageCaption = u"请输入您的文本内容：";

// The "文本" button of link row 1 .. 20 of the link editor: opens the text editor on the text
// page of that row on the link page shown, the link editor disabled until it closes.
void openTextPageEditor(int row);
