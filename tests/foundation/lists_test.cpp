/*
 * Tests two lists under change: a PointerList whose elements are removed while iterators walk it,
 * and a CursorList put through random steps side by side with a vector that holds the expected
 * contents.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/cursor_list.h"
#include "foundation/pointer_list.h"

namespace kelm {
namespace {

TEST(PointerList, WalksSurviveRemovals) {
    PointerList<std::unique_ptr<int>> list;
    EXPECT_EQ(list.removeFirst(), nullptr);
    const auto first = list.append(std::make_unique<int>(1));
    const auto second = list.append(std::make_unique<int>(2));
    list.append(std::make_unique<int>(3));
    PointerListIterator ahead(list);
    PointerListIterator behind(list);

    EXPECT_EQ(*ahead.next(), 1);
    list.remove(first);
    list.remove(second);
    // The second element was next for this iterator; its removal moves the iterator on to the
    // third.
    EXPECT_EQ(*ahead.next(), 3);
    EXPECT_EQ(*list.removeLast(), 3);
    EXPECT_EQ(behind.next(), nullptr);
}

TEST(CursorList, KeepsStepWithAVector) {
    std::mt19937 random(1);
    CursorList<int> list;
    std::vector<int> model;
    for (int value = 0; value < 3000; ++value) {
        // Runs from -1 to the size, so both ends lie just outside the list: with 3 items, random()
        // % 5 - 1 gives -1 to 3.
        const int index = static_cast<int>(random() % (model.size() + 2)) - 1;
        const int* item = list.seek(index);
        if (index < 0 || index == std::ssize(model)) {
            ASSERT_EQ(item, nullptr);
            list.append(value);
            model.push_back(value);
            continue;
        }
        ASSERT_EQ(*item, model[index]);
        if (const auto choice = random() % 5; choice == 0) {
            list.insertBefore(value);
            model.insert(model.begin() + index, value);
        } else if (choice == 1) {
            list.insertAfter(value);
            model.insert(model.begin() + index + 1, value);
        } else {
            ASSERT_EQ(*list.removeCurrent(), model[index]);
            model.erase(model.begin() + index);
            // Removing the last item sends the cursor back to the start.
            ASSERT_EQ(list.currentIndex(), index < list.count() ? index : 0);
        }
    }
}

}  // namespace
}  // namespace kelm
