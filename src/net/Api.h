// Requests to the game server, and the reading of what it sends.
//
//     Service<Network>().Send(Api::Enciphered(HttpMethod::Post, "/contact/new", fields), {this,
//     &Form::OnReply});
#pragma once

#include "engine/core/Routine.h"
#include "engine/net/Network.h"

namespace Tarvelo::Api {

// To `path` below the base address, with the access token.
HttpRequest Request(HttpMethod method, std::string_view path);
// The same with `fields` as its enciphered form.
HttpRequest Enciphered(HttpMethod method, std::string_view path, const HttpForm& fields);

// 0 when there was no response.
inline int StatusOf(const HttpReply& reply) { return reply.response ? reply.response->status : 0; }
// 200 or 304.
bool IsFresh(const HttpReply& reply);

// An enciphered body or socket payload as compact JSON, every number and flag in quotes. Nothing, and a
// warning that names `label`, unless it holds an object or an array.
std::optional<std::string> Deciphered(std::string_view payload, std::string_view label);

// For a routine: co_await Api::Fetch(request, &reply), to any address.
Routine Fetch(HttpRequest request, HttpReply* reply);

}  // namespace Tarvelo::Api
