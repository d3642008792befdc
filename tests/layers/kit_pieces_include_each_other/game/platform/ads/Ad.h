/*
 * Gives both pieces' sources a header to include; Ad is empty.
 */
#pragma once
class Ad {};
