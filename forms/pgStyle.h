#pragma once

// How a lookup dialog opens: with the search panel, or as a bare list to pick from.
enum pgStyle { pgSingle, pgWordSearch };
