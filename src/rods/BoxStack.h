#pragma once

#include "CheckedInt.h"

#include <vector>

// The boxes a rod shows below its header, top to bottom, each beginning where the one before
// ends; the box for index n is n unit rows high. A multiplying rod stacks 1 to 9, a dividing
// ruler 2 to 9; a rod cut down to what one reading needs stacks only the boxes in use.
class TBoxStack {
public:
    // The indexes first to last; none when last < first.
    TBoxStack(int first, int last);
    // The indexes in this order.
    explicit TBoxStack(std::vector<int> indexes) : indexes_(std::move(indexes)) {}

    const std::vector<int> &Indexes() const { return indexes_; }
    bool Contains(int index) const;

    // Unit rows from the top of the rod's header to the top of box `index`, which must be in
    // the stack: the header and the boxes above it.
    CheckedInt RowsAbove(int index) const;
    // Unit rows of the whole rod: the header and every box.
    CheckedInt Rows() const;

private:
    std::vector<int> indexes_;
};
