// What the demo's pane shows: the tasks of an imaginary photo album.
#pragma once

#include "host/content.h"

namespace sidedeck::demo {

// The properties that a designer would have saved for one appearance. Throws for an unknown name.
ComPtr<IPropertyBag> SavedProperties(const std::wstring& appearance);

void LoadIcons(_Sidedeck& pane);

// The key of the item that holds the search box.
constexpr wchar_t kSearchItem[] = L"search";

void AddGroups(_Sidedeck& pane, IDispatch& searchBox);

}  // namespace sidedeck::demo
