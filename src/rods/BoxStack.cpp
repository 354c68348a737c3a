/*
 * Adds up box heights over the index list in CheckedInt, so a stack too tall for 32 bits raises
 * EIntOverflow at the addition that leaves the range.
 */
#include "BoxStack.h"

#include <algorithm>

TBoxStack::TBoxStack(int first, int last) {
    for (int index = first; index <= last; ++index)
        indexes_.push_back(index);
}

bool TBoxStack::Contains(int index) const {
    return std::find(indexes_.begin(), indexes_.end(), index) != indexes_.end();
}

CheckedInt TBoxStack::RowsAbove(int index) const {
    CheckedInt rows = 1;
    for (const int above : indexes_) {
        // For the stack 2, 3, 4, box 4 begins after 1 + 2 + 3 = 6 rows.
        if (above == index)
            break;
        rows = rows + above;
    }
    return rows;
}

CheckedInt TBoxStack::Rows() const {
    CheckedInt rows = 1;
    for (const int index : indexes_)
        rows = rows + index;
    return rows;
}
