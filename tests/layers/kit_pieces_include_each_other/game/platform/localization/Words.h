/*
 * Words needs no members, as the sources only include its header.
 */
#pragma once
class Words {};
