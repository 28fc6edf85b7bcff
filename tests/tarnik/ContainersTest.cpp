/*
 * Checks the containers where their inner bookkeeping is most easily upset: growth while wrapped,
 * reuse of nodes, and runs of values that share one list.
 */
#include "tarnik/CoreTest.h"

#include "tarnik/containers/RingQueue.h"
#include "tarnik/containers/TarnikLinkedList.h"
#include "tarnik/containers/TarnikMultiDictionary.h"

namespace tarnik {
namespace {

TEST(Containers, RingQueueKeepsItsOrderWhenItGrowsWhileWrapped) {
    RingQueue<int> queue;
    int in = 0, out = 0;
    // Three go in and one comes out each round, so the head has moved on when the queue must grow.
    // After 34 rounds 102 are in and 34 out, and the loop below takes the other 68.
    while (in < 100) {
        for (int i = 0; i < 3; ++i) queue.Enqueue(in++);
        ASSERT_EQ(queue.Dequeue(), out++);
    }
    while (!queue.IsEmpty()) ASSERT_EQ(queue.Dequeue(), out++);
    EXPECT_EQ(out, in);
}

TEST(Containers, ListReusesNodesAndRefusesAChangeDuringAWalk) {
    TarnikLinkedList<int> list;
    EXPECT_THAT([&] { list.RemoveFirst(); }, Fails("First is invalid."));
    auto* node = list.AddLast(1);
    list.AddAfter(node, 2);
    list.Remove(1);
    // The same address shows that the node freed by removing 1 was used again.
    EXPECT_EQ(list.AddFirst(3), node);
    EXPECT_THROW(for (int value : list) list.Remove(value), base::Error);
}

TEST(Containers, MultiDictionaryKeepsEachKeysRunApart) {
    TarnikMultiDictionary<char, int> runs;
    const auto run = [&](char key) {
        std::vector<int> values;
        for (int value : runs[key]) values.push_back(value);
        return values;
    };
    // The 4 comes after another key's value, yet must join the run of its own key.
    for (const auto& [key, value] : {std::pair('k', 1), {'k', 2}, {'j', 3}, {'k', 4}}) runs.Add(key, value);
    // The value 3 is there, but under another key.
    EXPECT_FALSE(runs.Remove('k', 3));
    EXPECT_TRUE(runs.Remove('k', 1));
    // Taking a key's last value removes the key as well.
    EXPECT_TRUE(runs.Remove('j', 3));
    EXPECT_EQ(run('k'), (std::vector{2, 4}));
    EXPECT_FALSE(runs.Contains('j'));
}

}  // namespace

}  // namespace tarnik
