#pragma once

#include <memory>

class IniDocument;
class IniFile;

// Holds back the writes to one INI file for a run of many (a tool that fills hundreds of pages
// key by key): while a hold lives the writes change the file in memory, where every IniFile on it
// reads them, and the file is written once, when the last hold on it is released. Meanwhile the
// file is not read again from the disk: the edits in memory are the file.
class IniWriteHold {
public:
    explicit IniWriteHold(const IniFile& file);
    // Releases the hold when release() did not; a file that cannot be written then is left as it
    // was on the disk, without a word: call release() to hear of it.
    ~IniWriteHold();
    IniWriteHold(const IniWriteHold&) = delete;
    IniWriteHold& operator=(const IniWriteHold&) = delete;

    // Ends the hold, writing the file when this was the last hold on it and it was written to.
    // Throws PlatformError, as a write does, when it cannot be written.
    void release();

private:
    std::shared_ptr<IniDocument> document_;
};
