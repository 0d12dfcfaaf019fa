#pragma once
// Reading a game model from JSON text in the game model tests, by the codec's own reader;
// a text that does not read fails the test.

#include "Scripts/Services/Serialization/JsonCodec.hpp"

#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include <string>

namespace GameJson {

template <class T>
T Decode(const std::string& json) {
    boost::json::value document;
    std::string error;
    T model{};
    EXPECT_TRUE(Mafia::Services::Serialization::ParseJson(json, document, &error)) << error;
    EXPECT_TRUE(Mafia::Services::Serialization::ReadJson(document, model, &error)) << error << " in " << json;
    return model;
}

}  // namespace GameJson
