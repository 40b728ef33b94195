#pragma once
// One line of a bound scroll content: a row of a vertical list or a column of a horizontal
// one (a single-line list has exactly one line holding every item). FirstItem is the Index
// of its first item.

namespace Framework::QuorWin {

class QRWScrollItem;

class QRWScrollItemLine {
public:
    int Index = 0;
    int ItemCount = 0;
    int FirstItem = 0;
    float Width = 0, Height = 0, MaxWidth = 0, MaxHeight = 0, OffsetX = 0, OffsetY = 0;

    // Empties the line; FirstItem stays.
    void Reset() {
        ItemCount = 0;
        Width = Height = MaxWidth = MaxHeight = OffsetX = OffsetY = 0;
    }
    // Takes the item: a column (isHorizontal) grows in height, a row in width.
    void AddItem(QRWScrollItem& item, bool isHorizontal);
};

}  // namespace Framework::QuorWin
