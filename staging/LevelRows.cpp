#include "staging/LevelRows.h"

#include <algorithm>
#include <vector>

#include "staging/rows/RowTables.h"

namespace level_rows {

namespace {

// The three tables one after the other, in rising order as each of them is.
const std::vector<LevelRow>& Rows() {
    static const std::vector<LevelRow> rows = [] {
        std::vector<LevelRow> all;
        for (std::span<const LevelRow> table : {RowsOf1To26(), RowsOf27To58(), RowsOf59To95()})
            all.insert(all.end(), table.begin(), table.end());
        return all;
    }();
    return rows;
}

}  // namespace

std::span<const LevelRow> All() { return Rows(); }

const LevelRow* Find(int number) {
    const std::vector<LevelRow>& rows = Rows();
    const auto it = std::lower_bound(rows.begin(), rows.end(), number,
                                     [](const LevelRow& row, int n) { return row.number < n; });
    return it != rows.end() && it->number == number ? &*it : nullptr;
}

}  // namespace level_rows
