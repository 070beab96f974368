// The host SDK's wide string classes: 32-bit characters, as the host takes and returns text.
#pragma once

#include <cctype>
#include <cwctype>
#include <string>

template <class CT>
class CStdStr : public std::basic_string<CT> {
public:
    using Base = std::basic_string<CT>;
    using Base::Base;
    CStdStr() = default;
    CStdStr(const Base& other) : Base(other) {}
    CStdStr(Base&& other) : Base(std::move(other)) {}

    // The next token from `position` on, skipping the delimiters in front of it; `position`
    // is left at the delimiter that ends it (or at the end). A rest of delimiters only gives
    // an empty token with the position at the end; past the end the position becomes -1.
    CStdStr Tokenize(const CT* delimiters, int& position) const
    {
        if (position < 0)
            position = 0;
        if (this->empty() || !delimiters || !*delimiters || typename Base::size_type(position) >= this->size()) {
            position = -1;
            return CStdStr();
        }
        const auto start = this->find_first_not_of(delimiters, typename Base::size_type(position));
        if (start == Base::npos) {
            position = int(this->size());
            return CStdStr();
        }
        auto end = this->find_first_of(delimiters, start);
        if (end == Base::npos)
            end = this->size();
        position = int(end);
        return CStdStr(this->substr(start, end - start));
    }

    // White space as the current C locale classifies it.
    CStdStr& TrimLeft()
    {
        auto first = this->begin();
        while (first != this->end() && isSpace(*first))
            ++first;
        this->erase(this->begin(), first);
        return *this;
    }

    CStdStr& TrimRight()
    {
        while (!this->empty() && isSpace(this->back()))
            this->pop_back();
        return *this;
    }

private:
    static bool isSpace(CT c)
    {
        if constexpr (sizeof(CT) == 1)
            return std::isspace(static_cast<unsigned char>(c)) != 0;
        else
            return std::iswspace(static_cast<std::wint_t>(c)) != 0;
    }
};

using CStdStrW = CStdStr<wchar_t>;

// The host's own string class, in which it keeps path settings and project names.
class ZkString : public CStdStrW {
public:
    using CStdStrW::CStdStrW;
    ZkString() = default;
    ZkString& operator=(const wchar_t* text)
    {
        assign(text ? text : L"");
        return *this;
    }
    const wchar_t* kwszPtr() const { return c_str(); }
};
