#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Platform {

// A list that is added to at the back and taken from at the front, both in constant time, and
// that allocates nothing once it has grown to the largest size it had to hold. It reads front to
// back like a vector. Removing from elsewhere keeps the order and moves the shorter side. Free
// places hold a default T, so T must be default-constructible.
template <class T>
class RingBuffer {
public:
    using value_type = T;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        reference operator*() const { return (*ring_)[index_]; }
        pointer operator->() const { return &(*ring_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        friend class RingBuffer;
        const_iterator(const RingBuffer* ring, size_t index) : ring_(ring), index_(index) {}

        const RingBuffer* ring_ = nullptr;
        size_t index_ = 0;
    };

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    T& operator[](size_t index) { return slots_[Slot(index)]; }
    const T& operator[](size_t index) const { return slots_[Slot(index)]; }
    const T& front() const { return slots_[head_]; }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    void push_back(T value) {
        if (count_ == slots_.size()) {
            Grow();
        }
        slots_[Slot(count_)] = std::move(value);
        ++count_;
    }

    void pop_front() {
        slots_[head_] = T();
        head_ = Slot(1);
        --count_;
    }

    const_iterator erase(const_iterator position) {
        const size_t index = position.index_;
        if (index < count_ / 2) {
            for (size_t i = index; i > 0; --i) {
                (*this)[i] = std::move((*this)[i - 1]);
            }
            pop_front();
        } else {
            for (size_t i = index; i + 1 < count_; ++i) {
                (*this)[i] = std::move((*this)[i + 1]);
            }
            (*this)[count_ - 1] = T();
            --count_;
        }
        return {this, index};
    }

    void clear() {
        while (!empty()) {
            pop_front();
        }
        head_ = 0;
    }

    void resize(size_t size) {
        while (count_ < size) {
            push_back(T());
        }
        while (count_ > size) {
            (*this)[count_ - 1] = T();
            --count_;
        }
    }

private:
    // Slots come in powers of two, so wrapping around is a mask.
    size_t Slot(size_t index) const { return (head_ + index) & (slots_.size() - 1); }

    void Grow() {
        std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
        for (size_t i = 0; i < count_; ++i) {
            grown[i] = std::move((*this)[i]);
        }
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace Platform
