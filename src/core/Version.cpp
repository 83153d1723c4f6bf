namespace tolvan {
const char* GameName() { return "tolvan"; }
}  // namespace tolvan
