// The project's materials: CMat, one material, and ColMat, the ordered list
// that every material index of the project record points into (1-based).
#pragma once

#include "RecordTypes.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

// Material type codes.
enum MaterialType : Long {
    kMatNone = 0,
    kMatSteel = 1,
    kMatStainless = 2,
    kMatAluRolled = 3,
    kMatAluExtruded = 4,
};

class CMat {
public:
    Single Tensile() const { return tensile_; }
    void SetTensile(Single value) { StorePositive(tensile_, value); }
    Single BWCoef() const { return bwCoef_; }
    void SetBWCoef(Single value) { StorePositive(bwCoef_, value); }
    Single Young() const { return young_; }
    void SetYoung(Single value) { StorePositive(young_, value); }
    Single Yield() const { return yield_; }
    void SetYield(Single value) { StorePositive(yield_, value); }
    Long MatType() const { return matType_; }

    // Changing the type loads that type's defaults; setting the type a
    // material already has changes nothing.
    void SetMatType(Long type)
    {
        if (type == matType_)
            return;
        matType_ = type;
        if (type == kMatSteel || type == kMatStainless) {
            young_ = 206000;
            yield_ = 235;
            bwCoef_ = kNoValue;
            tensile_ = 400;
        } else if (type == kMatAluRolled || type == kMatAluExtruded) {
            young_ = 70000;
            yield_ = 100;
            bwCoef_ = 0.4f;
            tensile_ = 400;
        }
    }

    // The type alone, the values kept: a material of a type no list offers
    // (a file brought it) is given its type so, its values being its own.
    void SetStoredType(Long type) { matType_ = type; }

    // The values as a data file holds them, 0 and below included: a value
    // the rules cannot take is named when the file opens and refused by a
    // run, and a save writes back what the file held.
    void SetStoredValues(Single yield, Single young, Single bwCoef, Single tensile)
    {
        yield_ = yield;
        young_ = young;
        bwCoef_ = bwCoef;
        tensile_ = tensile;
    }

    bool operator==(const CMat&) const = default;

private:
    // Only positive values are taken; 0, negatives and NaN leave the field.
    static void StorePositive(Single& field, Single value)
    {
        if (value > 0)
            field = value;
    }

    Long matType_ = 0;
    Single yield_ = 0;
    Single young_ = 0;
    Single bwCoef_ = 0;
    Single tensile_ = 0;
};

class ColMat {
public:
    // Creates a material of the given type (its defaults loaded) and appends it.
    CMat* Add(Long type)
    {
        items_.push_back(std::make_shared<CMat>());
        items_.back()->SetMatType(type);
        return items_.back().get();
    }

    // The stored material itself (changing it changes the project's), or null
    // for 0 and positions past the end; a negative position is a range error.
    CMat* Item(Long position) const
    {
        if (position < 0)
            throw std::out_of_range("material position " + std::to_string(position));
        if (position == 0 || position > Count())
            return nullptr;
        return items_[size_t(position - 1)].get();
    }

    Long Count() const { return Long(items_.size()); }

    void Remove(Long position)
    {
        if (position < 1 || position > Count())
            throw std::out_of_range("material position " + std::to_string(position));
        items_.erase(items_.begin() + (position - 1));
    }

    // In-order enumeration.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // A copy with materials of its own.
    ColMat Clone() const
    {
        ColMat copy;
        for (const auto& item : items_)
            copy.items_.push_back(std::make_shared<CMat>(*item));
        return copy;
    }

    bool operator==(const ColMat& other) const
    {
        if (Count() != other.Count())
            return false;
        for (size_t k = 0; k < items_.size(); ++k)
            if (!(*items_[k] == *other.items_[k]))
                return false;
        return true;
    }

private:
    std::vector<std::shared_ptr<CMat>> items_;
};

// The Materials field of the ship data: created empty on first use, released
// by Reset. Copying a record copies its materials too, so an undo snapshot
// keeps the materials as they were.
class MaterialsRef {
public:
    MaterialsRef() = default;
    MaterialsRef(const MaterialsRef& other)
    {
        if (other.col_)
            col_ = std::make_unique<ColMat>(other.col_->Clone());
    }
    MaterialsRef& operator=(const MaterialsRef& other)
    {
        if (this != &other)
            col_ = other.col_ ? std::make_unique<ColMat>(other.col_->Clone()) : nullptr;
        return *this;
    }
    MaterialsRef(MaterialsRef&&) noexcept = default;
    MaterialsRef& operator=(MaterialsRef&&) noexcept = default;

    ColMat& Get()
    {
        if (!col_)
            col_ = std::make_unique<ColMat>();
        return *col_;
    }
    ColMat* operator->() { return &Get(); }
    // Read access that never creates: an absent collection reads as empty.
    Long Count() const { return col_ ? col_->Count() : 0; }
    CMat* Item(Long position) const { return col_ ? col_->Item(position) : nullptr; }
    bool IsCreated() const { return col_ != nullptr; }
    void Reset() { col_.reset(); }

    bool operator==(const MaterialsRef& other) const
    {
        if (Count() == 0 && other.Count() == 0)
            return true;
        return col_ && other.col_ && *col_ == *other.col_;
    }

private:
    std::unique_ptr<ColMat> col_;
};

// The position of a material equal to the one described, adding it when the
// collection has none.
Long FindOrAddMaterial(ColMat& materials, Long type, Single yield, Single young, Single bwCoef,
                       Single tensile);
