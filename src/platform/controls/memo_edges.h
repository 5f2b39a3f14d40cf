#pragma once

class Memo;

// The edges of a memo beyond its border: the three-dimensional look (Ctl3D) and the bevel drawn
// round it (BevelKind), as the text box's section sets them.
enum class BevelKind { None, Flat, Soft, Tile };

bool memoCtl3D(const Memo* memo);
void setMemoCtl3D(Memo* memo, bool on);
BevelKind memoBevelKind(const Memo* memo);
void setMemoBevelKind(Memo* memo, BevelKind kind);
