#pragma once

// Indices of the ten persisted statistics, and the page width of the paged
// screens. A static holder: never instantiated.
class DataGameRecord {
public:
    static constexpr int RECORD_MAX = 10;
    static constexpr int RECORD_TOTAL_PLAY = 0;
    static constexpr int RECORD_WIN = 1;
    static constexpr int RECORD_LOSE = 2;
    static constexpr int RECORD_DRAW = 3;
    static constexpr int RECORD_DETER = 4;
    static constexpr int RECORD_DETERED = 5;
    static constexpr int RECORD_PUT_KEEP = 6;
    static constexpr int RECORD_MAXIMUM_CONTINUE_WIN = 7;
    static constexpr int RECORD_MAXIMUM_CONTINUE_LOSE = 8;
    static constexpr int RECORD_MAXIMUM_GREAT_DIFFERENCE = 9;
    static constexpr int RECORD_PAGE_WIDTH = 1080;
};
