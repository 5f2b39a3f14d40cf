#pragma once

#include "platform/core/file_ops.h"

// Ends the calling command with the message of a copy that did not succeed, as CopyFileChecked
// (file_copy.h) says it: a copy that came out shorter or longer than its source keeps the
// system's message. A copy whose source and target are one file left the target holding the
// source's bytes.
void throwUnlessCopied(const CopyOutcome& outcome);
