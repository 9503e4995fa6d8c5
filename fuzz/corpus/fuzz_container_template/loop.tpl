object Input
  component CContainer
    record StaticData ObjectName=Input Path="Fuzz/"
    record RandomData Object0Name=Input Object15Name=Input Path="Fuzz/"
  object Static
    object Props
  object Random
